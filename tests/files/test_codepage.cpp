/*
 * Checks the code page conversion and the fixed-width field helpers that the data files use. Each
 * upper-half byte is compared with a reference table, and all 256 bytes must survive a round trip.
 * Fields must be padded or cut to their width, with characters the code page lacks turned into
 * '?'. Trimming must remove spaces only, and single encoded bytes must upper-case correctly. The
 * field rows also check that the stored text equals the decoded field bytes, so the two field
 * helpers agree with each other.
 */
#include "files/codepage.h"
#include "files/fieldtext.h"

#include <QTest>
#include <array>

namespace {

// Windows-1250 from byte 0x80 up, as Windows reads it: the five bytes the code page leaves
// undefined stand for the control characters of the same number.
constexpr std::array<char16_t, 128> upperHalf{
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, // 0x98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, // 0xA0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, // 0xA8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, // 0xB0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, // 0xB8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, // 0xC0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, // 0xC8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, // 0xD0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, // 0xD8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, // 0xE0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, // 0xE8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, // 0xF0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, // 0xF8

};

} // namespace

// Text in the data files: the code page and the fixed-width fields, checked byte by byte.
class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void fieldBytes_data();
    void fieldBytes();
    void trimmingTakesSpacesOnly_data();
    void trimmingTakesSpacesOnly();
    void upperHalfIsWindows1250();
    void everyByteSurvivesDecodeAndEncode();
    void upperCaseCoversAccentedLetters_data();
    void upperCaseCoversAccentedLetters();
};

void TestCodePage::fieldBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<QByteArray>("bytes");
    // A short text is padded with spaces up to the width: 4 letters plus 31 spaces make 35 bytes.
    QTest::newRow("padded with spaces") << "Kiss" << 35 << QByteArray("Kiss").leftJustified(35);
    // Cutting keeps the start of the text, so the five y's at positions 35 to 39 fall off and 35
    // x's remain.
    QTest::newRow("40 characters keep the first 35")
        << QString(40, u'x').replace(35, 5, "yyyyy") << 35 << QByteArray(35, 'x');
    // Each letter becomes one byte, so 200 accented letters are cut to exactly 35 bytes, not to 35
    // bytes' worth of UTF-8.
    QTest::newRow("200 characters") << QString(200, u'é') << 35 << QByteArray(35, '\xe9');
    QTest::newRow("four-letter town with ő")
        << "Győr" << 20 << QByteArray("Gy\xf5r").leftJustified(20);
    QTest::newRow("Hungarian letters")
        << "áéíóöőúüűÁÉÍÓÖŐÚÜŰ" << 18
        << QByteArray("\xe1\xe9\xed\xf3\xf6\xf5\xfa\xfc\xfb\xc1\xc9\xcd\xd3\xd6\xd5\xda\xdc\xdb");
    // An empty text still fills the whole width with spaces and is never shorter than the field.
    QTest::newRow("empty postcode is four spaces") << "" << 4 << QByteArray("    ");
    // The three letters the code page lacks give three '?' bytes, and one padding space brings the
    // field to 4.
    QTest::newRow("letters the code page lacks become ?") << "Жук" << 4 << QByteArray("??? ");
    // The four-byte UTF-8 sequence becomes a surrogate pair, two UTF-16 units, yet counts as one
    // character: it gives a single '?', so 'a?z' plus one space fills width 4.
    QTest::newRow("a surrogate pair is one character")
        << QString::fromUtf8("a\xf0\x9f\x98\x80z") << 4 << QByteArray("a?z ");
    // Ten characters at width 10 need no padding. Some plain ASCII letters are written as hex
    // escapes because a hex escape would otherwise take a following hex-digit letter into itself.
    QTest::newRow("Central European letters")
        << "Łódź Čapek" << 10 << QByteArray("\xa3\xf3\x64\x9f \xc8\x61pek");
}

void TestCodePage::fieldBytes()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(QByteArray, bytes);
    // The first check compares the encoded field bytes. The second requires stored() to equal the
    // decoding of those same bytes, which is the text as it reads back from the file.
    QCOMPARE(FieldText::bytes(text, width), bytes);
    QCOMPARE(FieldText::stored(text, width), CodePage::decode(bytes));
}

void TestCodePage::trimmingTakesSpacesOnly_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    // Trimming removes spaces at both ends only: inner spaces stay, and other whitespace such as
    // tabs is not treated as padding.
    QTest::newRow("padding") << "Győr" + QString(16, u' ') << "Győr";
    QTest::newRow("both ends, inner spaces kept") << "  Fő  utca 1. "
                                                  << "Fő  utca 1.";
    // A field of spaces only trims to the empty string.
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

void TestCodePage::upperHalfIsWindows1250()
{
    // Without the conversion on this system, no byte comparison below would mean anything.
    QVERIFY(CodePage::isAvailable());
    // Each byte is decoded alone and must give the table entry at index byte - 0x80. For example,
    // byte 0x80 reads index 0 and byte 0xff reads index 127.
    for (int byte = 0x80; byte <= 0xff; ++byte) {
        const QString decoded = CodePage::decode(QByteArray(1, static_cast<char>(byte)));
        QCOMPARE(decoded, QString(QChar(upperHalf[byte - 0x80])));
    }
}

void TestCodePage::everyByteSurvivesDecodeAndEncode()
{
    // All 256 byte values in order. Decoding then encoding must give them back unchanged, so no
    // byte is lost or merged with another, the five undefined ones included.
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    QCOMPARE(CodePage::encode(CodePage::decode(all)), all);
}

void TestCodePage::upperCaseCoversAccentedLetters_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("upper");
    // The letter at index i pairs with the capital at the same index. '?', '1' and the space have
    // no case, so they pair with themselves.
    const QString lower = QStringLiteral("aáeéiíoóöőuúüűzšł?1 ");
    const QString capital = QStringLiteral("AÁEÉIÍOÓÖŐUÚÜŰZŠŁ?1 ");
    for (qsizetype i = 0; i < lower.size(); ++i)
        QTest::newRow(qPrintable(lower.mid(i, 1))) << lower.mid(i, 1) << capital.mid(i, 1);
    // The upper-casing must leave the byte of ß unchanged.
    QTest::newRow("ß stays itself") << "ß"
                                    << "ß";
}

void TestCodePage::upperCaseCoversAccentedLetters()
{
    QFETCH(QString, letter);
    QFETCH(QString, upper);
    // The letter is encoded to one byte, that byte goes through the byte-level toUpper, and the
    // result is decoded, so the check covers the code page's own case table rather than QString's.
    const QByteArray byte = CodePage::encode(letter);
    QCOMPARE(CodePage::decode(QByteArray(1, CodePage::toUpper(byte[0]))), upper);
}

QTEST_GUILESS_MAIN(TestCodePage)
#include "test_codepage.moc"
