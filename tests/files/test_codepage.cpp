#include "files/codepage.h"
#include "files/fieldtext.h"

#include <QTest>

// Text in the data files: the code page and the fixed-width fields, checked byte by byte.
class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void fieldBytes_data();
    void fieldBytes();
    void trimmingTakesSpacesOnly_data();
    void trimmingTakesSpacesOnly();
    void everyByteSurvivesDecodeAndEncode();
    void upperCaseCoversAccentedLetters_data();
    void upperCaseCoversAccentedLetters();
};

void TestCodePage::fieldBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("padded with spaces") << "Kiss" << 35 << QByteArray("Kiss").leftJustified(35);
    QTest::newRow("40 characters keep the first 35")
        << QString(40, u'x').replace(35, 5, "yyyyy") << 35 << QByteArray(35, 'x');
    QTest::newRow("200 characters") << QString(200, u'é') << 35 << QByteArray(35, '\xe9');
    QTest::newRow("four-letter town with ő")
        << "Győr" << 20 << QByteArray("Gy\xf5r").leftJustified(20);
    QTest::newRow("Hungarian letters")
        << "áéíóöőúüűÁÉÍÓÖŐÚÜŰ" << 18
        << QByteArray("\xe1\xe9\xed\xf3\xf6\xf5\xfa\xfc\xfb\xc1\xc9\xcd\xd3\xd6\xd5\xda\xdc\xdb");
    QTest::newRow("empty postcode is four spaces") << "" << 4 << QByteArray("    ");
    QTest::newRow("letters the code page lacks become ?") << "Жук" << 4 << QByteArray("??? ");
    QTest::newRow("a surrogate pair is one character")
        << QString::fromUtf8("a\xf0\x9f\x98\x80z") << 4 << QByteArray("a?z ");
    QTest::newRow("Central European letters")
        << "Łódź Čapek" << 10 << QByteArray("\xa3\xf3\x64\x9f \xc8\x61pek");
}

void TestCodePage::fieldBytes()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    QCOMPARE(FieldText::bytes(text, width), bytes);
    QCOMPARE(FieldText::stored(text, width), CodePage::decode(bytes));
}

void TestCodePage::trimmingTakesSpacesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::newRow("padding") << "Győr" + QString(16, u' ') << "Győr";
    QTest::newRow("both ends, inner spaces kept") << "  Fő  utca 1. "
                                                  << "Fő  utca 1.";
    QTest::newRow("only spaces") << "   "
                                 << "";
    QTest::newRow("tabs stay") << "\tKiss\t"
                               << "\tKiss\t";
}

void TestCodePage::trimmingTakesSpacesOnly()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(FieldText::trimmed(text), trimmed);
}

void TestCodePage::everyByteSurvivesDecodeAndEncode()
{
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    QCOMPARE(CodePage::encode(CodePage::decode(all)), all);
}

void TestCodePage::upperCaseCoversAccentedLetters_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("upper");
    const QString lower = QStringLiteral("aáeéiíoóöőuúüűzšł?1 ");
    const QString capital = QStringLiteral("AÁEÉIÍOÓÖŐUÚÜŰZŠŁ?1 ");
    for (qsizetype i = 0; i < lower.size(); ++i)
        QTest::newRow(qPrintable(lower.mid(i, 1))) << lower.mid(i, 1) << capital.mid(i, 1);
    QTest::newRow("ß stays itself") << "ß"
                                    << "ß";
}

void TestCodePage::upperCaseCoversAccentedLetters()
{
    QFETCH(QString, letter);
    QFETCH(QString, upper);
    const QByteArray byte = CodePage::encode(letter);
    QCOMPARE(CodePage::decode(QByteArray(1, CodePage::toUpper(byte[0]))), upper);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "test_codepage.moc"
