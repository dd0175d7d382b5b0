/*
 * Tests ImportPlan, which takes the address texts read from a file and the identities of addresses
 * already in the book, and works out what an import would add and what it would tally. counts
 * checks every tally and the byte count of records(); the other tests check the stored bytes with
 * and without town-less addresses, findInBook's scan of a book file, the summary text, and a
 * second line repeating the name. The rows show addresses compared as they would be stored, after
 * cutting to width and replacing letters the code page lacks.
 */
#include "exchange/importplan.h"
#include "support/windowfixture.h"

#include <QTest>

namespace {

// The second line comes last so most calls can leave it out; the result is in record order name,
// second, town, street, postcode.
AddressRecord::Texts address(const QString &name, const QString &town = {},
                             const QString &street = {}, const QString &postcode = {},
                             const QString &second = {})
{
    return {name, second, town, street, postcode};
}

// One expected value for each ImportPlan count; added is compared with accepted() and with the
// size of records(true).
struct Counts {
    int total, duplicates, withoutName, withoutTown, fieldsCut, postcodesCut, oddPostcodes;
    int lettersReplaced;
    int added;
};

} // namespace

// Needed so these types can be QTest data columns.
Q_DECLARE_METATYPE(AddressRecord::Texts)
Q_DECLARE_METATYPE(Counts)

// What an import would add to the address book, and the summary shown before it.
class TestImportPlan : public QObject {
    Q_OBJECT

private slots:
    void counts_data();
    void counts();
    void recordsWithAndWithoutTown();
    void findsOnlyIncomingAddressesInTheBook();
    void summary();
    void aSecondLineRepeatingTheNameIsLeftEmpty();
};

void TestImportPlan::counts_data()
{
    QTest::addColumn<QList<AddressRecord::Texts>>("incoming");
    QTest::addColumn<QList<AddressRecord::Texts>>("book");
    QTest::addColumn<Counts>("expected");

    const auto kiss = address("Kiss Anna", "Győr", "Fő utca 1.", "9021");
    QTest::newRow("new addresses")
        << QList{kiss, address("Nagy Éva", "Pécs")} << QList<AddressRecord::Texts>{}
        << Counts{2, 0, 0, 0, 0, 0, 0, 0, 2};
    // The postcodes differ (1111 and 9021), yet both count as duplicates, so the postcode plays no
    // part in the identity these rows expect.
    QTest::newRow("already in the book: case, surrounding spaces and padding aside")
        << QList{address("  KISS ANNA ", "győr", "FŐ UTCA 1.  ", "1111"), kiss} << QList{kiss}
        << Counts{2, 2, 0, 0, 0, 0, 0, 0, 0};
    // All three 38-letter names cut to 35 'n' and match the book's address; "Ōtani" is stored as
    // "?tani", so the next address duplicates it: 3 duplicates, 1 added, and its letter counted as
    // replaced.
    QTest::newRow("the same once stored: cut to the width, letters the code page lacks")
        << QList{address(QString(35, u'n') + "egy", "Győr"),
                 address(QString(35, u'n') + "kettő", "Győr"), address("Ōtani", "Tokió"),
                 address("?tani", "Tokió")}
        << QList{address(QString(35, u'n') + "három", "Győr")} << Counts{4, 3, 0, 0, 0, 0, 0, 1, 1};
    // The second kiss is the one duplicate; another street makes the third a new address.
    QTest::newRow("the same address twice in the file")
        << QList{kiss, kiss, address("Kiss Anna", "Győr", "Másik utca")}
        << QList<AddressRecord::Texts>{} << Counts{3, 1, 0, 0, 0, 0, 0, 0, 2};
    // Names "  ", "" and 35 spaces cut from the fourth are nameless (3); the second and fifth lack
    // a town once the fifth's town is cut to 20 spaces (2). Nameless ones are not added, so only
    // the fifth's cut town counts: fieldsCut 1, added 2.
    QTest::newRow("without a name, without a town, also once cut to the width")
        << QList{address("  ", "Pécs"), address("Név Nélkül Helység"), address("", ""),
                 address(QString(35, u' ') + "x", "Pécs"),
                 address("Név", QString(20, u' ') + "Győr")}
        << QList<AddressRecord::Texts>{} << Counts{5, 0, 3, 2, 1, 0, 0, 0, 2};
    // Widths are 35, 20, 40 and 4: the first address overflows all four fields, the second fits
    // exactly.
    QTest::newRow("fields cut to their width, counted by field")
        << QList{address(QString(36, u'n'), QString(21, u't'), QString(41, u's'), "12345"),
                 address(QString(35, u'm'), QString(20, u't'), QString(40, u's'), "1234")}
        << QList<AddressRecord::Texts>{} << Counts{2, 0, 0, 0, 4, 1, 0, 0, 2};
    // "H-1011" and " 94043" are longer than four once trimmed, so both are cut; "101" is odd;
    // trimmed "1011" is fine and an empty postcode is not counted as odd.
    QTest::newRow("postcodes that are not four digits, spaces around them aside")
        << QList{address("A", "x", {}, "H-1011"), address("B", "x", {}, "101"),
                 address("C", "x", {}, "1011 "),  address("D", "x", {}, " 1011"),
                 address("E", "x", {}, ""),       address("F", "x", {}, " 94043")}
        << QList<AddressRecord::Texts>{} << Counts{6, 0, 0, 0, 2, 2, 1, 0, 6};
    QTest::newRow("letters the code page lacks (Polish and German ones it has)")
        << QList{address("Łukasz Müller", "Kraków"), address("Ōtani 大谷", "Tokió"),
                 address("Ő Ű", "Ünnep")}
        << QList<AddressRecord::Texts>{} << Counts{3, 0, 0, 0, 0, 0, 0, 1, 3};
}

void TestImportPlan::counts()
{
    QFETCH(QList<AddressRecord::Texts>, incoming);
    QFETCH(QList<AddressRecord::Texts>, book);
    QFETCH(Counts, expected);
    // Builds the identities findInBook would return, so the plan is given a set rather than the
    // book.
    QSet<QString> inBook;
    for (const AddressRecord::Texts &texts : book)
        inBook.insert(ImportPlan::identity(AddressRecord::fromTexts(texts)));
    const ImportPlan plan(incoming, inBook);
    QCOMPARE(plan.total(), expected.total);
    QCOMPARE(plan.duplicates(), expected.duplicates);
    QCOMPARE(plan.withoutName(), expected.withoutName);
    QCOMPARE(plan.withoutTown(), expected.withoutTown);
    QCOMPARE(plan.fieldsCut(), expected.fieldsCut);
    QCOMPARE(plan.postcodesCut(), expected.postcodesCut);
    QCOMPARE(plan.oddPostcodes(), expected.oddPostcodes);
    QCOMPARE(plan.lettersReplaced(), expected.lettersReplaced);
    QCOMPARE(plan.accepted(), expected.added);
    // Each accepted address becomes one fixed-width record of AddressRecord::size bytes.
    QCOMPARE(plan.records(true).size(), expected.added * AddressRecord::size);
}

void TestImportPlan::recordsWithAndWithoutTown()
{
    // " 3300 " is trimmed; the third address's street of 45 letters and its six-character postcode
    // are cut.
    const ImportPlan plan({address("Első", "Eger", "Út 1.", " 3300 "), address("Csak Név"),
                           address("Søren Ő", "Kraków", QString(45, u'u'), "30-001")},
                          {});
    const QByteArray first = addressRecordBytes(address("Első", "Eger", "Út 1.", "3300"));
    const QByteArray nameOnly = addressRecordBytes(address("Csak Név"));
    // Stored as typing would store it: "?" for missing letters, cut to the field's width.
    const QByteArray cut = QByteArray("S?ren \xd5").leftJustified(70) +
                           QByteArray("Krak\xf3w").leftJustified(20) + QByteArray(40, 'u') + "30-0";
    QCOMPARE(plan.records(true), first + nameOnly + cut);
    // records(false) leaves out the address that has a name but no town.
    QCOMPARE(plan.records(false), first + cut);
}

void TestImportPlan::findsOnlyIncomingAddressesInTheBook()
{
    QByteArray book;
    // Names run from "Név 0" to "Név 999", so "Név 1000" is not in the book.
    for (int i = 0; i < 1000; ++i)
        book +=
            AddressRecord::fromTexts(address(QStringLiteral("Név %1").arg(i), "Győr")).toBytes();
    // A trailing fragment is not a record.
    book += QByteArray(50, 'x');
    WorkDir dir({{"cimz.dat", book}});
    // Only the first matches, despite case and a leading space; the 50 x's look like the trailing
    // fragment but that is not read as a record.
    const QList incoming{address("név 7", " GYŐR"), address("Név 1000", "Győr"),
                         address(QString(50, u'x'))};
    const FileResult<QSet<QString>> inBook = ImportPlan::findInBook("cimz.dat", incoming);
    QVERIFY(inBook);
    QCOMPARE(*inBook, QSet<QString>{ImportPlan::identity(AddressRecord::fromTexts(incoming[0]))});
}

void TestImportPlan::summary()
{
    // Six addresses: one duplicate, one nameless, so 4 can be added; "Név" lacks a town and has
    // the odd postcode "12"; "Søren" gets a "?"; "76210" is cut.
    const ImportPlan plan({address("Kiss Anna", "Győr"), address("Kiss Anna", "Győr"), address(""),
                           address("Név", "", "", "12"), address("Søren", "Pécs"),
                           address("Hosszú", "Pécs", "", "76210")},
                          {});
    // A postcode of five digits loses its last one, and the summary says so.
    QCOMPARE(plan.records(true).right(AddressRecord::postcodeWidth), QByteArray("7621"));
    // The two arguments are the long lines skipped and the cards lost while reading; lines are
    // separated by "\n\r".
    QCOMPARE(plan.summary(2, 1),
             QStringLiteral("A fájlban 6 cím van.\n\r"
                            "Felvehető: 4.\n\r"
                            "Már szerepel a címjegyzékben, kimarad: 1.\n\r"
                            "Név nélküli, kimarad: 1.\n\r"
                            "Helység nélküli (csak névvel kerülne be): 1.\n\r"
                            "Mező, amely nem fér el, és le lesz vágva: 1.\n\r"
                            "Négy karakternél hosszabb irányítószám, csak az első négy "
                            "karaktere kerül be: 1.\n\r"
                            "Nem négyjegyű irányítószám (úgy kerül be, ahogy áll): 1.\n\r"
                            "Cím, amelyben a kódlapon nem szereplő betű „?” lesz: 1.\n\r"
                            "Túl hosszú, ki nem olvasott sor: 2.\n\r"
                            "Befejezetlen, ki nem olvasott névjegy: 1."));
    // Lines whose count is zero are left out.
    QCOMPARE(ImportPlan({address("A", "B")}, {}).summary(0, 0),
             QStringLiteral("A fájlban 1 cím van.\n\rFelvehető: 1."));
}

void TestImportPlan::aSecondLineRepeatingTheNameIsLeftEmpty()
{
    // As stored, cut to the field's width, the first organisation is the name in capitals.
    const QString sameOnceCut = "PÉLDA KFT." + QString(30, u' ') + "Győri telephely";
    const ImportPlan plan({address("Példa Kft.", "Győr", {}, "9027", sameOnceCut),
                           address("Példa Kft.", "Pécs", {}, "7621", "Példa Kft. Pécsi telephely")},
                          {});
    QCOMPARE(plan.records(true),
             AddressRecord::fromTexts({"Példa Kft.", {}, "Győr", {}, "9027"}).toBytes() +
                 AddressRecord::fromTexts(
                     {"Példa Kft.", "Példa Kft. Pécsi telephely", "Pécs", {}, "7621"})
                     .toBytes());
}

QTEST_GUILESS_MAIN(TestImportPlan)
#include "test_importplan.moc"
