/*
 * Checks the cim_rekord field widths and the single-byte code page beneath them. fieldBytes pads
 * or cuts a text to a field width, and field must equal the decoding of those bytes. Records must
 * survive a trip through 134 bytes, and all 256 byte values must decode and encode back. toUpper,
 * applied to an encoded byte, must turn lower-case letters, accented ones too, into their
 * capitals.
 */
#include "cim_rekord.h"
#include "codepage.h"

#include <QTest>

// The record layout and the code page, checked byte by byte.
class TestCimRekord : public QObject {
    Q_OBJECT

private slots:
    void fieldBytes_data();
    void fieldBytes();
    void recordLayout();
    void everyByteSurvivesReadAndWrite();
    void upperCaseCoversAccentedLetters_data();
    void upperCaseCoversAccentedLetters();
};

void TestCimRekord::fieldBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("padded with spaces") << "Kiss" << 35 << QByteArray("Kiss").leftJustified(35);
    // The last five characters differ, so cutting at 35 must keep only the leading x's.
    QTest::newRow("40 characters keep the first 35")
        << QString(40, u'x').replace(35, 5, "yyyyy") << 35 << QByteArray(35, 'x');
    // Each character takes one byte, so 200 characters give exactly 35 bytes.
    QTest::newRow("200 characters") << QString(200, u'é') << 35 << QByteArray(35, '\xe9');
    QTest::newRow("four-letter town with ő")
        << "Győr" << 20 << QByteArray("Gy\xf5r").leftJustified(20);
    QTest::newRow("Hungarian letters")
        << "áéíóöőúüűÁÉÍÓÖŐÚÜŰ" << 18
        << QByteArray("\xe1\xe9\xed\xf3\xf6\xf5\xfa\xfc\xfb\xc1\xc9\xcd\xd3\xd6\xd5\xda\xdc\xdb");
    QTest::newRow("empty postcode is four spaces") << "" << 4 << QByteArray("    ");
    // Each missing letter becomes one ?, and the fourth byte is padding.
    QTest::newRow("letters the code page lacks become ?") << "Жук" << 4 << QByteArray("??? ");
    QTest::newRow("a surrogate pair is one character")
        << QString::fromUtf8("a\xf0\x9f\x98\x80z") << 4 << QByteArray("a?z ");
    QTest::newRow("Central European letters")
        << "Łódź Čapek" << 10 << QByteArray("\xa3\xf3\x64\x9f \xc8\x61pek");
}

void TestCimRekord::fieldBytes()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QCOMPARE(cim_rekord::fieldBytes(text, width), bytes);
    // field gives the text as it will be stored, cut, padded and with missing letters already
    // replaced.
    QCOMPARE(cim_rekord::field(text, width), CodePage::decode(bytes));
}

void TestCimRekord::recordLayout()
{
    const cim_rekord rekord =
        cim_rekord::fromTexts(QStringLiteral("Kovács János"), QString(), QStringLiteral("Győr"),
                              QStringLiteral("Fő utca 1."), QStringLiteral("9021"));
    const QByteArray bytes = rekord.toBytes();
    QCOMPARE(bytes.size(), 134);
    QCOMPARE(bytes.mid(0, 35), QByteArray("Kov\xe1\x63s J\xe1nos").leftJustified(35));
    QCOMPARE(bytes.mid(35, 35), QByteArray(35, ' '));
    QCOMPARE(bytes.mid(70, 20), QByteArray("Gy\xf5r").leftJustified(20));
    QCOMPARE(bytes.mid(90, 40), QByteArray("F\xf5 utca 1.").leftJustified(40));
    QCOMPARE(bytes.mid(130, 4), QByteArray("9021"));

    const cim_rekord read = cim_rekord::fromBytes(bytes);
    QCOMPARE(read, rekord);
    // Reading keeps the padding: the 20-character town field returns the four letters plus 16
    // spaces.
    QCOMPARE(read.helyseg, QStringLiteral("Győr") + QString(16, u' '));
    QCOMPARE(cim_rekord().toBytes(), QByteArray(134, ' '));
}

void TestCimRekord::everyByteSurvivesReadAndWrite()
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    // The first 134 of the 256 byte values form the record, so it holds 134 distinct values.
    const QByteArray record = all.left(134);
    QCOMPARE(cim_rekord::fromBytes(record).toBytes(), record);
    // Decoding and encoding back every value 0 to 255 shows the code page maps each byte to its
    // own character.
    QCOMPARE(CodePage::encode(CodePage::decode(all)), all);
}

void TestCimRekord::upperCaseCoversAccentedLetters_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("upper");
    // The two strings pair up by position; ?, 1 and space must map to themselves.
    const QString lower = QStringLiteral("aáeéiíoóöőuúüűzšł?1 ");
    const QString capital = QStringLiteral("AÁEÉIÍOÓÖŐUÚÜŰZŠŁ?1 ");
    for (qsizetype i = 0; i < lower.size(); ++i)
        QTest::newRow(qPrintable(lower.mid(i, 1))) << lower.mid(i, 1) << capital.mid(i, 1);
    // ß keeps its form rather than turning into another letter.
    QTest::newRow("ß stays itself") << "ß"
                                    << "ß";
}

void TestCimRekord::upperCaseCoversAccentedLetters()
{
    QFETCH(QString, letter);
    QFETCH(QString, upper);
    // The letter is encoded to one byte, upper-cased as a byte, then decoded for comparison.
    const QByteArray byte = CodePage::encode(letter);
    QCOMPARE(CodePage::decode(QByteArray(1, CodePage::toUpper(byte[0]))), upper);
}

QTEST_GUILESS_MAIN(TestCimRekord)
#include "test_cimrekord.moc"
