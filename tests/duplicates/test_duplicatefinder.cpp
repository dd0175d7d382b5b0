/*
 * Tests DuplicateFinder::groups on small address books built from five texts per record, filled in
 * the order name, second name, town, street, postcode, and DuplicateKeys::of on the folded name,
 * town and street it compares. The pair table gives two records and whether they must end up in
 * one group; the keys table shows how case, accents, titles, punctuation and abbreviated street
 * kinds are folded. Groups are lists of record indices, and a WorkProgress that is already
 * cancelled makes the search return no groups.
 */
#include "duplicates/duplicatefinder.h"
#include "duplicates/duplicatekeys.h"
#include "work/workprogress.h"

#include <QTest>

using Texts = AddressRecord::Texts;
// Registering Texts as a metatype lets it be a column type in the QTest data tables below.
Q_DECLARE_METATYPE(Texts)

// Which entries of an address book are taken for the same person at the same place.
class TestDuplicateFinder : public QObject {
    Q_OBJECT

private slots:
    void pairs_data();
    void pairs();
    void keys_data();
    void keys();
    void groupsJoinEveryEntryOfOnePerson();
    void aCancelledSearchFindsNothing();
};

void TestDuplicateFinder::pairs_data()
{
    QTest::addColumn<Texts>("first");
    QTest::addColumn<Texts>("second");
    QTest::addColumn<bool>("alike");
    const Texts anna{"Kovács Anna", {}, "Győr", "Fő utca 1.", "9021"};
    // Each row pairs a fixed first record, with every field but the second name set, against the
    // second record given.
    const auto row = [&](const char *name, const Texts &second, bool alike) {
        QTest::newRow(name) << anna << second << alike;
    };
    row("letter case", {"KOVÁCS ANNA", {}, "GYŐR", {}, {}}, true);
    row("accents lost", {"Kovacs Anna", {}, "Gyor", "Petőfi tér 3.", {}}, true);
    row("a title", {"Dr. Kovács Anna", {}, "Győr", {}, {}}, true);
    row("spaces and punctuation", {"  Kovács-Anna ", {}, "Győr", {}, {}}, true);
    // "u." matches "utca" and the trailing period is ignored, and an extra middle name still
    // matches when town, street and postcode agree.
    row("\"u.\" for \"utca\", a middle name added",
        {"Kovács Anna Mária", {}, "Győr", "Fő u. 1", "9021"}, true);
    row("a letter apart at the same address", {"Kovács Ana", {}, "Győr", "Fő utca 1.", {}}, true);
    row("only the surname shared", {"Kovács Béla", {}, "Győr", {}, {}}, false);
    // A name one letter apart matches only at the same address; a different town and postcode
    // prevent it.
    row("a similar given name in another town", {"Kovács Ana", {}, "Pécs", "Fő utca 1.", "7621"},
        false);
    row("the same name in another town", {"Kovács Anna", {}, "Pécs", {}, {}}, false);
    row("the same street in another town", {"Kovács Anna Mária", {}, "Pécs", "Fő utca 1.", {}},
        false);
    row("two people at one address", {"Szabó Péter", {}, "Győr", "Fő utca 1.", "9021"}, false);
    // Identical name, town and street, but a different postcode keeps the two apart.
    row("the same address, another postcode",
        {"Kovács Anna Mária", {}, "Győr", "Fő utca 1.", "9022"}, false);
    row("a middle name, but another house", {"Kovács Anna Mária", {}, "Győr", "Fő utca 3.", {}},
        false);
    // Two letters apart is too far for a match, where one letter apart at the same address was
    // close enough.
    QTest::newRow("two short names two letters apart at one address")
        << Texts{"Nagy Éva", {}, "Eger", "Dobó tér 2.", {}}
        << Texts{"Nagy Ede", {}, "Eger", "Dobó tér 2.", {}} << false;
    QTest::newRow("\"krt.\" and \"körút\"")
        << Texts{"Kiss Ágnes Rita", {}, "Szeged", "Tisza L. krt. 5.", {}}
        << Texts{"Kiss Ágnes", {}, "Szeged", "Tisza L. körút 5", {}} << true;
}

void TestDuplicateFinder::pairs()
{
    QFETCH(Texts, first);
    QFETCH(Texts, second);
    QFETCH(bool, alike);
    // Records that match nothing form no group, so a pair yields either one group or none.
    const QList<QList<qsizetype>> found = DuplicateFinder::groups(
        {AddressRecord::fromTexts(first), AddressRecord::fromTexts(second)});
    QCOMPARE(found.size(), alike ? 1 : 0);
}

void TestDuplicateFinder::keys_data()
{
    QTest::addColumn<Texts>("texts");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("street");
    // "ifj." and "Dr." are dropped, accents folded to plain letters, and the slash and final
    // period become a space or vanish. name() is a method while town and street are plain fields.
    QTest::newRow("titles and accents")
        << Texts{"ifj. Dr. Szőke Ödön", {}, "Hódmezővásárhely", "Andrássy út 12/B.", "6800"}
        << "szoke odon"
        << "hodmezovasarhely"
        << "andrassy ut 12 b";
    // "özv." is dropped and "ltp." is written out in full, while "ép." only loses its accent and
    // period.
    QTest::newRow("abbreviated kinds")
        << Texts{"özv. Nagy Jánosné", {}, "Budapest", "Havanna ltp. 4. ép.", {}} << "nagy janosne"
        << "budapest"
        << "havanna lakotelep 4 ep";
}

void TestDuplicateFinder::keys()
{
    QFETCH(Texts, texts);
    QFETCH(QString, name);
    QFETCH(QString, town);
    QFETCH(QString, street);
    const DuplicateKeys keys = DuplicateKeys::of(AddressRecord::fromTexts(texts));
    QCOMPARE(keys.name(), name);
    QCOMPARE(keys.town, town);
    QCOMPARE(keys.street, street);
}

void TestDuplicateFinder::groupsJoinEveryEntryOfOnePerson()
{
    // The first and the last are alike only through the one between them.
    const QList<AddressRecord> book{
        AddressRecord::fromTexts({"Kovács Anna", {}, "Győr", "Fő utca 1.", {}}),
        AddressRecord::fromTexts({"Szabó Péter", {}, "Pécs", {}, {}}),
        AddressRecord::fromTexts({"Kovács Anna Mária", {}, "Győr", "Fő u. 1.", {}}),
        AddressRecord::fromTexts({"Szabó Péter", {}, "Eger", {}, {}}),
        AddressRecord::fromTexts({"Dr. Kovács Anna Mária", {}, "GYŐR", {}, {}}),
        AddressRecord::fromTexts({"szabo peter", {}, "pecs", {}, {}}),
    };
    // Groups join matches transitively. Indices inside a group are ascending and groups are
    // ordered by their first index. Record 3, the same name in Eger, matches no one and is left
    // out; 1 and 5 match despite case and accents.
    QCOMPARE(DuplicateFinder::groups(book), (QList<QList<qsizetype>>{{0, 2, 4}, {1, 5}}));
}

void TestDuplicateFinder::aCancelledSearchFindsNothing()
{
    // Three identical records would otherwise form one group; cancelling before the call yields
    // none and leaves progress marked as stopped.
    const QList<AddressRecord> book(3, AddressRecord::fromTexts({"Kiss", {}, "Győr", {}, {}}));
    WorkProgress progress;
    progress.cancel();
    QVERIFY(DuplicateFinder::groups(book, &progress).isEmpty());
    QVERIFY(progress.stopped());
}

QTEST_GUILESS_MAIN(TestDuplicateFinder)
#include "test_duplicatefinder.moc"
