/*
 * Tests VCardReader::read, which turns vCard bytes into the five address texts and counts the
 * lines and cards it could not read, and looksLikeVCard, which judges from the start of the data
 * whether it is a vCard. cards runs table rows through read and expects nothing skipped; other
 * tests cover a card cut off by the next BEGIN, over-long lines and recognition. Texts are in
 * record order name, second line, town, street, postcode.
 */
#include "exchange/vcardreader.h"

#include <QTest>

namespace {

// The five texts of each address read, joined with "|" so that a table row can show them.
QStringList rows(const VCardReader::Result &result)
{
    QStringList rows;
    for (const AddressRecord::Texts &texts : result.addresses)
        rows.append(QStringList(texts.begin(), texts.end()).join(u'|'));
    return rows;
}

// Wraps property lines in a 3.0 card; the lines passed must each end in CRLF.
QByteArray card(const QByteArray &lines)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n";
}

} // namespace

// Reading vCard files into the five texts of an address record.
class TestVCardReader : public QObject {
    Q_OBJECT

private slots:
    void cards_data();
    void cards();
    void aCardCutShortIsCounted();
    void longLines();
    void recognisesVCards_data();
    void recognisesVCards();
};

void TestVCardReader::cards_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");

    // ORG components are joined with ", "; only ADR's street, town and postcode are kept, the
    // country dropped.
    QTest::newRow("name, organisation, address")
        << card("FN:Kiss Anna\r\nORG:Minta Kft.;Bérszámfejtés\r\n"
                "ADR:;;Fő utca 1.;Győr;;9021;Magyarország\r\n")
        << QStringList{"Kiss Anna|Minta Kft., Bérszámfejtés|Győr|Fő utca 1.|9021"};
    // An escaped line break in a value becomes a space.
    QTest::newRow("escapes: comma, semicolon, backslash, line break")
        << card("FN:A\\, B\\; C\\\\D\r\nADR:;;Utca 1.\\nII. em.;Pécs;;7621;\r\n")
        << QStringList{"A, B; C\\D||Pécs|Utca 1. II. em.|7621"};
    QTest::newRow("folded with a space and with a tab")
        << card("FN:Hossz\r\n ú Név\r\nADR:;;Ut\r\n\tca 2.;Eger;;3300;\r\n")
        << QStringList{"Hosszú Név||Eger|Utca 2.|3300"};
    // Without FN the name is built from N as prefix, family, given, additional, suffix.
    QTest::newRow("N in Hungarian order when there is no FN")
        << card("N:Nagy;Péter;Pál;Dr.;PhD\r\nADR:;;;Vác;;2600;\r\n")
        << QStringList{"Dr. Nagy Péter Pál PhD||Vác||2600"};
    // A preferred address wins over a home one, which wins over the first.
    QTest::newRow("preferred address before the home one and the first")
        << card("ADR;TYPE=work:;;Munka u. 1.;Szeged;;6720;\r\n"
                "ADR;TYPE=\"home,voice\":;;Otthon u. 3.;Sopron;;9400;\r\n"
                "ADR;PREF=1:;;Kedvenc u. 2.;Szolnok;;5000;\r\nFN:X\r\n")
        << QStringList{"X||Szolnok|Kedvenc u. 2.|5000"};
    QTest::newRow("preferred in 2.1, a bare parameter")
        << card("FN:X\r\nADR;HOME:;;Otthon u. 3.;Sopron;;9400;\r\n"
                "ADR;WORK;PREF:;;Kedvenc u. 2.;Szolnok;;5000;\r\n")
        << QStringList{"X||Szolnok|Kedvenc u. 2.|5000"};
    QTest::newRow("home address before the first")
        << card("ADR;TYPE=work:;;Munka u. 1.;Szeged;;6720;\r\n"
                "ADR;TYPE=home:;;Otthon u. 3.;Sopron;;9400;\r\nFN:X\r\n")
        << QStringList{"X||Sopron|Otthon u. 3.|9400"};
    QTest::newRow("a company whose name is its organisation, with N")
        << card("N:Példa Kft.;;;;\r\nFN:Példa Kft.\r\nORG:Példa Kft.\r\n")
        << QStringList{"Példa Kft.||||"};
    // A soft break right before END:VCARD must not swallow the END, or the second card would be
    // lost.
    QTest::newRow("a quoted-printable value softly broken just before the end")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\n"
                      "N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:T=C3=B3th;Anna=\r\nEND:VCARD\r\n"
                      "BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Második\r\nEND:VCARD\r\n")
        << QStringList{"Tóth Anna||||", "Második||||"};
    QTest::newRow("preferred address before the first")
        << card("FN:X\r\nADR;TYPE=work:;;Munka u. 1.;Szeged;;6720;\r\n"
                "ADR;TYPE=WORK,PREF:;;Kedvenc u. 2.;Szolnok;;5000;\r\n")
        << QStringList{"X||Szolnok|Kedvenc u. 2.|5000"};
    // The extended address follows the street after ", "; the post office box, region and country
    // are dropped.
    QTest::newRow("extended address after the street")
        << card("FN:X\r\nADR:Pf. 12;3. emelet;Fő tér 1.;Baja;Bács-Kiskun;6500;HU\r\n")
        << QStringList{"X||Baja|Fő tér 1., 3. emelet|6500"};
    QTest::newRow("grouped properties")
        << card("item1.FN:Csoport Név\r\nitem1.ADR:;;Út 1.;Tata;;2890;\r\nitem1.X-ABADR:hu\r\n")
        << QStringList{"Csoport Név||Tata|Út 1.|2890"};
    QTest::newRow("organisation card: no second line")
        << card("FN:Példa Kft.\r\nORG:Példa Kft.\r\nKIND:org\r\n") << QStringList{"Példa Kft.||||"};
    QTest::newRow("name equal to the organisation without N: an organisation")
        << card("FN:Példa Bt.\r\nORG:Példa Bt.\r\n") << QStringList{"Példa Bt.||||"};
    QTest::newRow("no address: the name alone")
        << card("FN:Csak Név\r\nTEL:+36 1 234 5678\r\nEMAIL:a@b.hu\r\n")
        << QStringList{"Csak Név||||"};
    QTest::newRow("quoted-printable with a character set and a soft break")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\n"
                      "FN;ENCODING=QUOTED-PRINTABLE;CHARSET=windows-1250:=D5ri =D6d=F6n\r\n"
                      "ADR;HOME;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:;;Sz=C3=A9les=\r\n"
                      " utca 1.;Ny=C3=ADregyh=C3=A1za;;4300;\r\nEND:VCARD\r\n")
        << QStringList{"Őri Ödön||Nyíregyháza|Széles utca 1.|4300"};
    QTest::newRow("bare 2.1 parameters")
        << QByteArray(
               "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Fekete;Ilona\r\n"
               "ADR;WORK:;;Gyár u. 9.;Ózd;;3600;\r\nADR;HOME;PREF:;;Kert u. 1.;Ajka;;8400;\r\n"
               "END:VCARD\r\n")
        << QStringList{"Fekete Ilona||Ajka|Kert u. 1.|8400"};
    // Base64 continuation lines and the blank line ending 2.1 photo data are skipped without
    // counting.
    QTest::newRow("base64 photo and 2.1 photo data skipped")
        << QByteArray("BEGIN:VCARD\r\nVERSION:2.1\r\nFN:Fotós\r\n"
                      "PHOTO;ENCODING=BASE64;JPEG:/9j/4AAQSkZJRg\r\n"
                      "  AAQABAAD/2wBDAAgGBgcGBQgHBw\r\n\r\n"
                      "ADR:;;Kép u. 1.;Zalaegerszeg;;8900;\r\nEND:VCARD\r\n")
        << QStringList{"Fotós||Zalaegerszeg|Kép u. 1.|8900"};
    QTest::newRow("text that is not UTF-8 read in the code page")
        << card("FN:Sz\xf5ke T\xfcnde\r\n") << QStringList{"Szőke Tünde||||"};
    // A last card with no END is still read, unlike one interrupted by a new BEGIN.
    QTest::newRow("several cards, lower case, LF line ends, last one unfinished")
        << QByteArray("begin:vcard\nfn:Első\nend:vcard\nBEGIN:VCARD\nFN:Második\nEND:VCARD\n"
                      "BEGIN:VCARD\nFN:Harmadik\n")
        << QStringList{"Első||||", "Második||||", "Harmadik||||"};
    QTest::newRow("lines outside a card ignored")
        << QByteArray("FN:Kívül\r\n") + card("FN:Belül\r\n") + "ADR:;;x;y;;1;\r\n"
        << QStringList{"Belül||||"};
    // The value starts after the first colon outside quotes.
    QTest::newRow("a colon inside a quoted parameter")
        << card("FN;X-NOTE=\"a:b\":Idézett\r\n") << QStringList{"Idézett||||"};
}

void TestVCardReader::cards()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    const VCardReader::Result result = VCardReader::read(data);
    QCOMPARE(rows(result), expected);
    QCOMPARE(result.skippedLines, 0);
}

void TestVCardReader::aCardCutShortIsCounted()
{
    // The first card has no END before the next BEGIN, so it is dropped and counted in lostCards.
    const VCardReader::Result result =
        VCardReader::read("BEGIN:VCARD\r\nFN:Félbemaradt\r\n" + card("FN:Egész\r\n"));
    QCOMPARE(rows(result), QStringList{"Egész||||"});
    QCOMPARE(result.lostCards, 1);
}

void TestVCardReader::longLines()
{
    // A photo of several megabytes in one line is left out and counted; the cards around it and
    // the card's other lines are read.
    const QByteArray photo = "PHOTO;ENCODING=b:" + QByteArray(3 << 20, 'A') + "\r\n";
    // Each half is 512 KiB; unfolded, the note is one line over the limit, skipped as a single
    // line.
    const QByteArray folded = "NOTE:" + QByteArray(1 << 19, 'x') + "\r\n " +
                              QByteArray(1 << 19, 'y') + "\r\n " + QByteArray(16, 'z') + "\r\n";
    const VCardReader::Result result =
        VCardReader::read(card("FN:Első\r\n" + photo + "ADR:;;Út 1.;Pápa;;8500;\r\n") +
                          card("FN:Második\r\n" + folded) + card("FN:Harmadik\r\n"));
    QCOMPARE(rows(result), (QStringList{"Első||Pápa|Út 1.|8500", "Második||||", "Harmadik||||"}));
    // Two skipped lines: the photo and the folded note.
    QCOMPARE(result.skippedLines, 2);
}

void TestVCardReader::recognisesVCards_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("vCard");
    QTest::newRow("plain") << QByteArray("BEGIN:VCARD\r\n") << true;
    // A byte order mark, blank lines, leading spaces and lower case do not stop recognition.
    QTest::newRow("byte order mark, blank lines, lower case")
        << QByteArray("\xef\xbb\xbf\r\n\r\n  begin:vcard\n") << true;
    QTest::newRow("CSV") << QByteArray("név;helység\r\n") << false;
    QTest::newRow("empty") << QByteArray() << false;
    // Data shorter than "BEGIN:VCARD" is not a vCard.
    QTest::newRow("cut short") << QByteArray("BEGIN:VCAR") << false;
}

void TestVCardReader::recognisesVCards()
{
    QFETCH(QByteArray, data);
    QFETCH(bool, vCard);
    QCOMPARE(VCardReader::looksLikeVCard(data), vCard);
}

QTEST_GUILESS_MAIN(TestVCardReader)
#include "test_vcardreader.moc"
