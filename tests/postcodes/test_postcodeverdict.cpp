/*
 * Checks the shipped postcode table and PostcodeVerdict, which classifies a postcode beside a town
 * as Matches, OtherSettlements, Unknown, NotFourDigits or Empty. The verdict also gives a short
 * hint and a longer finding. Table-driven rows trace how spaces, letter case and the words of the
 * town are treated. A last test feeds hand-written lines to PostcodeBook::fromText to show which
 * lines are skipped and how names under one postcode merge.
 */
#include "addressbook/addressrecord.h"
#include "postcodes/postcodebook.h"
#include "postcodes/postcodeverdict.h"

#include <QTest>

using Kind = PostcodeVerdict::Kind;

namespace {

// A town as the address book's field holds it, padded with spaces.
QString townField(const QString &town)
{
    // leftJustified pads with spaces up to the stored field width, so rows using it check that
    // trailing padding does not spoil a match.
    return town.leftJustified(AddressRecord::townWidth);
}

} // namespace

// The postcode table as shipped, and what it says about a postcode beside a town.
class TestPostcodeVerdict : public QObject {
    Q_OBJECT

private slots:
    void shippedTableHoldsEveryPostcode();
    void verdictAndHint_data();
    void verdictAndHint();
    void findingOfTheAddressBookCheck_data();
    void findingOfTheAddressBookCheck();
    void tableTextPassesOverWhatIsNotAPostcodeLine();
};

void TestPostcodeVerdict::shippedTableHoldsEveryPostcode()
{
    const PostcodeBook &book = PostcodeBook::shipped();
    // The table holds 3489 distinct postcodes, and each postcode's settlements come back in table
    // order. A postcode absent from the table, such as 0, gives an empty list.
    QCOMPARE(book.postcodeCount(), 3489);
    QCOMPARE(book.settlements(9021), QStringList{"Győr"});
    QCOMPARE(book.settlements(7370), (QStringList{"Sásd", "Meződ", "Felsőegerszeg", "Varga", "Palé",
                                                  "Vázsnok", "Oroszló"}));
    QCOMPARE(book.settlements(7300), (QStringList{"Mecsekpölöske", "Komló"}));
    QCOMPARE(book.settlements(1132), QStringList{"Budapest"});
    QVERIFY(book.settlements(0).isEmpty());
    // Loaded once: the same table on every call.
    QCOMPARE(&PostcodeBook::shipped(), &book);
}

void TestPostcodeVerdict::verdictAndHint_data()
{
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("town");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("hint");

    // An OtherSettlements hint names the postcode and its settlements, and Unknown gives a fixed
    // text. Matches, NotFourDigits and Empty give no hint at all.
    const QString gyor = QStringLiteral("A 9021 irányítószám: Győr");
    const QString unknown = QStringLiteral("Ismeretlen irányítószám");
    QTest::newRow("9021 Győr") << "9021"
                               << "Győr" << Kind::Matches << "";
    QTest::newRow("9021 in a stored field, town padded")
        << "9021" << townField("Győr") << Kind::Matches << "";
    // Spaces around the town and its letter case are ignored in the comparison.
    QTest::newRow("9021 ' győr '") << "9021"
                                   << " győr " << Kind::Matches << "";
    QTest::newRow("9021 GYŐR") << "9021"
                               << "GYŐR" << Kind::Matches << "";
    QTest::newRow("9021 Pécs") << "9021"
                               << "Pécs" << Kind::OtherSettlements << gyor;
    // õ with a tilde is not ő with a double acute: look-alike letters are not folded together, so
    // this town does not match.
    QTest::newRow("9021 Gyõr (a look-alike letter)") << "9021"
                                                     << "Gyõr" << Kind::OtherSettlements << gyor;
    QTest::newRow("1132 Budapest") << "1132"
                                   << "Budapest" << Kind::Matches << "";
    // As these rows show, a town that begins with the settlement name followed by a space or comma
    // matches. Budapesti is one longer word, so it does not.
    QTest::newRow("1132 Budapest XIII.") << "1132"
                                         << "Budapest XIII." << Kind::Matches << "";
    QTest::newRow("1132 Budapest, XIII. ker.") << "1132"
                                               << "Budapest, XIII. ker." << Kind::Matches << "";
    // 1999 is not in the table, yet beside Budapest it counts as a match rather than as Unknown.
    QTest::newRow("1999, not in the table, Budapest") << "1999"
                                                      << "budapest" << Kind::Matches << "";
    QTest::newRow("1132 Budapesti (another word)")
        << "1132"
        << "Budapesti" << Kind::OtherSettlements << QStringLiteral("A 1132 irányítószám: Budapest");
    QTest::newRow("9021 Budapest") << "9021"
                                   << "Budapest" << Kind::OtherSettlements << gyor;
    QTest::newRow("7370 Sásd, one of seven") << "7370"
                                             << "Sásd" << Kind::Matches << "";
    QTest::newRow("7370 Oroszló, the seventh") << "7370"
                                               << "Oroszló" << Kind::Matches << "";
    // Seven settlements share 7370, so the hint lists the first five in table order and ends with
    // "...". 7300's two names fit whole.
    QTest::newRow("7370 Pécs: five names, then ...")
        << "7370"
        << "Pécs" << Kind::OtherSettlements
        << QStringLiteral("A 7370 irányítószám: Sásd, Meződ, Felsőegerszeg, Varga, Palé, ...");
    QTest::newRow("7300 Pécs: two names") << "7300"
                                          << "Pécs" << Kind::OtherSettlements
                                          << QStringLiteral("A 7300 irányítószám: Mecsekpölöske, "
                                                            "Komló");
    // 0000 is Unknown whether or not a town is given.
    QTest::newRow("0000") << "0000"
                          << "Győr" << Kind::Unknown << unknown;
    QTest::newRow("0000, no town") << "0000"
                                   << "" << Kind::Unknown << unknown;
    // The postcode is trimmed and must then be exactly four digits. Three digits, five digits or a
    // letter O give NotFourDigits with no hint, while an empty or all-space postcode gives Empty.
    QTest::newRow("902, still typing") << "902"
                                       << "Győr" << Kind::NotFourDigits << "";
    QTest::newRow("90211") << "90211"
                           << "Győr" << Kind::NotFourDigits << "";
    QTest::newRow("9O21 with a letter O") << "9O21"
                                          << "Győr" << Kind::NotFourDigits << "";
    QTest::newRow("' 9021 ' with spaces") << " 9021 "
                                          << "Győr" << Kind::Matches << "";
    QTest::newRow("empty postcode") << ""
                                    << "Győr" << Kind::Empty << "";
    QTest::newRow("spaces for a postcode") << "    "
                                           << "Győr" << Kind::Empty << "";
    // An empty or all-space town matches no settlement, so a known postcode is OtherSettlements
    // and its hint offers that postcode's settlement.
    QTest::newRow("empty town: the settlement suggested") << "9021"
                                                          << "" << Kind::OtherSettlements << gyor;
    QTest::newRow("spaces for a town") << "9021" << townField("") << Kind::OtherSettlements << gyor;
}

void TestPostcodeVerdict::verdictAndHint()
{
    QFETCH(QString, postcode);
    QFETCH(QString, town);
    QFETCH(Kind, kind);
    QFETCH(QString, hint);

    const PostcodeVerdict verdict = PostcodeVerdict::of(PostcodeBook::shipped(), postcode, town);
    QCOMPARE(verdict.kind, kind);
    QCOMPARE(verdict.hint(), hint);
}

void TestPostcodeVerdict::findingOfTheAddressBookCheck_data()
{
    QTest::addColumn<QString>("postcode");
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("finding");

    // The finding, unlike the hint, lists every settlement: all seven for 7370, with no "...".
    QTest::newRow("empty") << "    "
                           << "Győr"
                           << "Nincs irányítószám";
    // The trailing space is trimmed away, leaving three digits.
    QTest::newRow("three digits") << "902 "
                                  << "Győr"
                                  << "Nem négy számjegy";
    QTest::newRow("unknown") << "0000"
                             << "Győr"
                             << "Ismeretlen irányítószám";
    QTest::newRow("other settlements, all of them")
        << "7370"
        << "Pécs"
        << "Sásd, Meződ, Felsőegerszeg, Varga, Palé, Vázsnok, Oroszló";
}

void TestPostcodeVerdict::findingOfTheAddressBookCheck()
{
    QFETCH(QString, postcode);
    QFETCH(QString, town);
    QFETCH(QString, finding);

    QCOMPARE(PostcodeVerdict::of(PostcodeBook::shipped(), postcode, town).finding(), finding);
}

void TestPostcodeVerdict::tableTextPassesOverWhatIsNotAPostcodeLine()
{
    // The skipped lines are: the # comment, the blank line, postcodes not of four digits, a
    // postcode with no tab and one with an empty name after the tab. A CRLF ending and a last line
    // with no newline are still read.
    const PostcodeBook book = PostcodeBook::fromText("# 1000\tComment\n"
                                                     "9021\tGyőr\r\n"
                                                     "\n"
                                                     "902\tShort\n"
                                                     "90211\tLong\n"
                                                     "9O21\tLetter\n"
                                                     "9022\n"
                                                     "9023\t\n"
                                                     "7370\tSásd\t\tMeződ\tSásd\n"
                                                     "7370\tVarga\n"
                                                     "8000\tSzékesfehérvár");
    // Only 9021, 7370 and 8000 remain. 7370's first line yields Sásd and Meződ, with its empty and
    // repeated names dropped. Its second line then appends Varga.
    QCOMPARE(book.postcodeCount(), 3);
    QCOMPARE(book.settlements(9021), QStringList{"Győr"});
    QCOMPARE(book.settlements(7370), (QStringList{"Sásd", "Meződ", "Varga"}));
    QCOMPARE(book.settlements(8000), QStringList{"Székesfehérvár"});
    QVERIFY(book.settlements(1000).isEmpty());
    QVERIFY(book.settlements(9022).isEmpty());
    // serves compares the settlement name without regard to letter case.
    QVERIFY(book.serves(7370, u"meződ"));
}

QTEST_GUILESS_MAIN(TestPostcodeVerdict)
#include "test_postcodeverdict.moc"
