/*
 * Tests listing and searching the address book file, the width of a list line, and the list order.
 * The helpers build records and the packed name fields that ListOrder::sorted reads, with record
 * n's name at field n-1. Each order test compares ListOrder's result with a fresh sort or with
 * plainCollatorOrder, a Hungarian case-insensitive sort that breaks ties by the text of the record
 * numbers. The store tests write the stored order to disk, damage it, and expect the reference
 * order back. Tests that touch files run inside a WorkDir, where cimz.dat is written or left
 * missing.
 */
#include "addressbook/addresslisting.h"
#include "addressbook/addresslistmodel.h"
#include "addressbook/addressrecord.h"
#include "addressbook/listline.h"
#include "addressbook/listorder.h"
#include "addressbook/listorderstore.h"
#include "files/fieldtext.h"
#include "support/workdir.h"

#include <QCollator>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTest>
#include <numeric>

namespace {

// Builds a record with an empty second name line and a fixed street and postcode, in the byte form
// the file stores.
QByteArray recordBytes(const QString &name, const QString &town = QStringLiteral("Pécs"))
{
    return AddressRecord::fromTexts(
               {name, QString(), town, QStringLiteral("Fő utca 1."), QStringLiteral("7621")})
        .toBytes();
}

// Each name is padded or cut to nameWidth bytes, so the result is nameWidth times the number of
// names long.
QByteArray nameFields(const QStringList &names)
{
    QByteArray fields;
    for (const QString &name : names)
        fields += FieldText::bytes(name, AddressRecord::nameWidth);
    return fields;
}

// Gives the record numbers 1 to count. A count of 0 gives an empty list.
std::vector<qint64> recordsUpTo(qint64 count)
{
    std::vector<qint64> records(count);
    std::iota(records.begin(), records.end(), 1);
    return records;
}

// The line a list should show for that name, padded to the stored width, and that record number.
QString line(const QString &name, qint64 n)
{
    return ListLine::of(FieldText::stored(name, AddressRecord::nameWidth), n);
}

// The lines a list shows for the listing's rows.
QStringList linesOf(const AddressListing &listing)
{
    // The rows are passed through the model, so the test sees the text the list actually displays.
    AddressListModel model;
    model.setRows(listing.rows);
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row)
        lines.append(model.index(row).data().toString());
    return lines;
}

} // namespace

// Listing and searching "cimz.dat", the list line form and the list order.
class TestAddressListing : public QObject {
    Q_OBJECT

private slots:
    void listLineForm();
    void rowShowsItsLineAndCarriesItsNumber_data();
    void rowShowsItsLineAndCarriesItsNumber();
    void hungarianOrderWithoutRegardToCase_data();
    void hungarianOrderWithoutRegardToCase();
    void rememberedOrderFollowsChanges();
    void storedOrderIsThePlainCollatorOrder();
    void aStoreThatDoesNotFitIsNotUsed_data();
    void aStoreThatDoesNotFitIsNotUsed();
    void searchKovacsKiss_data();
    void searchKovacsKiss();
    void missingOrEmptyFileListsNothing();
    void trailingFragmentIsNotARecord();
    void refusedOpenIsReported();
};

void TestAddressListing::listLineForm()
{
    const QString seven = line(QStringLiteral("Kiss Péter"), 7);
    // The line is the 35-character name, 5 more characters, and 1 separator: 41 characters in all.
    QCOMPARE(seven.size(), 35 + 5 + 1);
    // The number is right-aligned: 7 ends the line after five spaces.
    QVERIFY(seven.endsWith(QStringLiteral("     7")));
    QVERIFY(seven.startsWith(QStringLiteral("Kiss Péter ")));
    QCOMPARE(seven.right(4).trimmed().toInt(), 7);
}

void TestAddressListing::rowShowsItsLineAndCarriesItsNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("number");
    // The rows cover one digit up to a number that fills five places.
    QTest::newRow("one digit") << "Kiss" << qint64(7);
    QTest::newRow("four digits") << "Kiss" << qint64(9999);
    QTest::newRow("five digits") << "Kiss" << qint64(12345);
    QTest::newRow("beyond 16 bits") << "Kiss" << qint64(40000);
    // A name that ends in digits, and one with a space before a number, check that the record
    // number comes from the row, not from reading the line's text.
    QTest::newRow("name of 35 letters ending in digits") << QString(33, u'x') + "12" << qint64(3);
    QTest::newRow("name with a space and a number") << "Kiss 2" << qint64(5);
}

void TestAddressListing::rowShowsItsLineAndCarriesItsNumber()
{
    QFETCH(QString, name);
    QFETCH(qint64, number);
    AddressListModel model;
    // Record 1 takes the first row, so the row under test sits at index 1.
    model.setRows({{1, FieldText::stored(QStringLiteral("Első"), AddressRecord::nameWidth)},
                   {number, FieldText::stored(name, AddressRecord::nameWidth)}});
    const QModelIndex second = model.index(1);
    QCOMPARE(second.data().toString(), line(name, number));
    // The number must come back the same through the display role, RecordNumberRole and row().
    QCOMPARE(second.data(AddressListModel::RecordNumberRole).toLongLong(), number);
    QCOMPARE(model.row(1).recordNumber, number);
}

void TestAddressListing::hungarianOrderWithoutRegardToCase_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("expectedOrder");
    // Traced: Cukor(3), Csaba(2), Olga(5), Ödön(4), Pál(7), Zoltán(6), Zsolt(1). "Cs" comes after
    // every plain "C" word, and "Ö" after "O".
    QTest::newRow("cs after c, zs after z, ö after o")
        << QStringList{"Zsolt", "Csaba", "Cukor", "Ödön", "Olga", "Zoltán", "Pál"}
        << QList<qint64>{3, 2, 5, 4, 7, 6, 1};
    // Kis(3) comes before kiss(1), and KOVÁCS(2) before kovács anna(4). Case does not separate
    // names.
    QTest::newRow("case is ignored")
        << QStringList{"kiss", "KOVÁCS", "Kis", "kovács anna"} << QList<qint64>{3, 1, 2, 4};
    QStringList equalNames(10, QStringLiteral("Zoltán"));
    equalNames[1] = QStringLiteral("KISS");
    equalNames[8] = QStringLiteral("Kiss");
    equalNames[9] = QStringLiteral("kiss");
    // KISS(2), Kiss(9) and kiss(10) are equal, and the text order "10" < "2" < "9" gives 10, 2, 9.
    // The Zoltán records follow as 1, 3, ..., 8.
    QTest::newRow("equal names by the text of their numbers")
        << equalNames << QList<qint64>{10, 2, 9, 1, 3, 4, 5, 6, 7, 8};
}

void TestAddressListing::hungarianOrderWithoutRegardToCase()
{
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, expectedOrder);
    ListOrder order;
    // A ListOrder without a store sorts from the names alone.
    const std::vector<qint64> sorted = order.sorted(nameFields(names), recordsUpTo(names.size()));
    QCOMPARE(QList<qint64>(sorted.begin(), sorted.end()), expectedOrder);
}

void TestAddressListing::rememberedOrderFollowsChanges()
{
    const QStringList book{"Nagy", "Kiss", "Ács", "Zsolt", "Csaba", "Cukor", "Ödön", "Olga"};
    // A new ListOrder for each call serves as the reference for what the reused one must give.
    const auto fresh = [](const QStringList &names, const std::vector<qint64> &records) {
        return ListOrder().sorted(nameFields(names), records);
    };
    ListOrder order;
    // The same ListOrder object is reused through appending, a subset, a changed name and a
    // shorter book. Each result must equal a fresh sort.
    QCOMPARE(order.sorted(nameFields(book), recordsUpTo(8)), fresh(book, recordsUpTo(8)));

    const QStringList appended = book + QStringList{"Cecília", "Zoé", "Ádám"};
    QCOMPARE(order.sorted(nameFields(appended), recordsUpTo(11)), fresh(appended, recordsUpTo(11)));

    const std::vector<qint64> some{2, 5, 9, 11};
    // Only the asked-for records 2, 5, 9 and 11 come back, in their sorted order.
    QCOMPARE(order.sorted(nameFields(appended), some), fresh(appended, some));

    QStringList modified = appended;
    modified[1] = "Zsigmond";
    // Record 2 changes from Kiss to Zsigmond. The remembered order must follow the new name, first
    // for the subset and then for the whole book.
    QCOMPARE(order.sorted(nameFields(modified), some), fresh(modified, some));
    QCOMPARE(order.sorted(nameFields(modified), recordsUpTo(11)), fresh(modified, recordsUpTo(11)));

    const QStringList shorter = modified.mid(0, 5);
    QCOMPARE(order.sorted(nameFields(shorter), recordsUpTo(5)), fresh(shorter, recordsUpTo(5)));
}

namespace {

// Names where Hungarian order differs from letter order: the double letters (cs, dz, dzs, gy,
// ly, ny, sz, ty, zs) and their long forms (ccs, ggy, ssz), the accented vowels, letter case,
// and equal names.
const QStringList trickyNames{
    "Cukor",  "Csaba",  "Czakó",  "Dzsenifer", "Dzurák", "Dobos",    "Gyula",   "Gál",
    "Lyka",   "Lukács", "Nyári",  "Nagy",      "Szabó",  "Sas",      "Tyukodi", "Tóth",
    "Zsolt",  "Zoltán", "Ödön",   "Őri",       "Olga",   "Ősz",      "Ügyes",   "Űr",
    "Ulrik",  "Ábel",   "Abonyi", "ábel",      "ÁBEL",   "Éva",      "Eszter",  "Kovács",
    "kovács", "Kovács", "Ottó",   "Öttevényi", "Szőke",  "Szöllősi", "Csűrös",  "Meggyes",
    "Megyes", "Hosszú", "Hoszú",  "Accs",      "Acs",    "Zsuzsa",   "zsuzsa",  "Zsuzsa"};

// The order a plain sort with the Hungarian collator gives, equal names by the text of their
// record numbers.
std::vector<qint64> plainCollatorOrder(const QStringList &names)
{
    QCollator collator(QLocale(QLocale::Hungarian, QLocale::Hungary));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<qint64> order = recordsUpTo(names.size());
    std::sort(order.begin(), order.end(), [&](qint64 a, qint64 b) {
        // Record numbers start at 1, so record a's name is names[a - 1].
        const int byName = collator.compare(names[a - 1], names[b - 1]);
        return byName != 0 ? byName < 0 : QString::number(a) < QString::number(b);
    });
    return order;
}

} // namespace

void TestAddressListing::storedOrderIsThePlainCollatorOrder()
{
    WorkDir dir;
    const ListOrderStore store(QStringLiteral("cimz.dat"));
    // Any store left behind is removed, so the first sort below must write a new one.
    QFile::remove(store.path());
    const std::vector<qint64> expected = plainCollatorOrder(trickyNames);
    const auto all = recordsUpTo(trickyNames.size());
    // Without a store, the sort must already equal the reference order.
    QCOMPARE(ListOrder().sorted(nameFields(trickyNames), all), expected);

    // The first listing sorts and stores; a program started afterwards takes the stored order.
    QCOMPARE(ListOrder(store).sorted(nameFields(trickyNames), all), expected);
    // The first sort with a store must write the store to disk.
    QVERIFY(QFile::exists(store.path()));
    QCOMPARE(ListOrder(store).sorted(nameFields(trickyNames), all), expected);
    const std::vector<qint64> some{2, 17, 31, 48};
    std::vector<qint64> picked;
    // The expected subset is the full expected order filtered to these four records, keeping the
    // full order's sequence.
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(picked),
                 [&](qint64 n) { return std::find(some.begin(), some.end(), n) != some.end(); });
    QCOMPARE(ListOrder(store).sorted(nameFields(trickyNames), some), picked);

    // Records appended since the order was stored are merged into it.
    const QStringList appended = trickyNames + QStringList{"Cecília", "Zsófia", "Ágota"};
    // Three names are appended after the store was written. The merged result must equal a full
    // fresh sort.
    QCOMPARE(ListOrder(store).sorted(nameFields(appended), recordsUpTo(appended.size())),
             plainCollatorOrder(appended));
}

void TestAddressListing::aStoreThatDoesNotFitIsNotUsed_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("a book with another name in it") << "changed name";
    QTest::newRow("a shorter book") << "shorter";
    QTest::newRow("a store cut short") << "truncated";
    QTest::newRow("a store of random bytes") << "random";
    QTest::newRow("a stored order that is not every record once") << "duplicate";
    QTest::newRow("an order sorted without the ICU version in its tag") << "no ICU version";
}

void TestAddressListing::aStoreThatDoesNotFitIsNotUsed()
{
    QFETCH(QString, damage);
    WorkDir dir;
    const ListOrderStore store(QStringLiteral("cimz.dat"));
    QFile::remove(store.path());
    QStringList book = trickyNames;
    // The store is first written for the undamaged book. Each row then spoils either the book or
    // the store, and the final sort must ignore the store and equal the reference order.
    ListOrder(store).sorted(nameFields(book), recordsUpTo(book.size()));
    if (damage == "changed name") {
        // The store still holds the old first name, so it no longer matches the book.
        book[0] = QStringLiteral("Zsigmond");
    } else if (damage == "shorter") {
        book = book.mid(0, 20);
    } else if (damage == "truncated") {
        QFile file(store.path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The file is cut to half its size.
        QVERIFY(file.resize(file.size() / 2));
    } else if (damage == "random") {
        // The store is overwritten with 3000 identical bytes.
        WorkDir::writeFile(store.path(), QByteArray(3000, '\x5a'));
    } else if (damage == "no ICU version") {
        // Sorted by other rules (here backwards), under the same Qt but an unknown ICU.
        QFile file(store.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        std::vector<qint64> order = plainCollatorOrder(book);
        // A store written by hand: a leading 32-bit value, a tag with Qt's version but no ICU
        // version, the names, and the reference order reversed. Using this store would show up as
        // a wrong order.
        out << quint32(0x544c4f31)
            << "hu_HU case-insensitive, Qt " + QLibraryInfo::version().toString()
            << nameFields(book) << QList<quint32>(order.rbegin(), order.rend());
    } else {
        std::vector<qint64> order = recordsUpTo(book.size());
        // Record 1 is stored twice and record 2 not at all.
        order[1] = 1;
        store.save({nameFields(book), order});
    }
    QCOMPARE(ListOrder(store).sorted(nameFields(book), recordsUpTo(book.size())),
             plainCollatorOrder(book));
}

void TestAddressListing::searchKovacsKiss_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<qint64>("lastMatch");
    // The book is Kovács(1), Kiss(2) and kovács(3). The two Kovács names are equal without case,
    // so their tie goes by number text, 1 before 3.
    const QString kovacs1 = line("Kovács", 1);
    const QString kiss2 = line("Kiss", 2);
    const QString kovacs3 = line("kovács", 3);
    QTest::newRow("ko") << "ko" << QStringList{kovacs1, kovacs3} << qint64(3);
    // "k" matches all three. Kiss sorts before both Kovács, as ss comes before v.
    QTest::newRow("k") << "k" << QStringList{kiss2, kovacs1, kovacs3} << qint64(3);
    QTest::newRow("capitals find small letters")
        << "KOVÁCS" << QStringList{kovacs1, kovacs3} << qint64(3);
    // The results expect both "  ki " and "kiss  " to find Kiss alone.
    QTest::newRow("spaces around the key") << "  ki " << QStringList{kiss2} << qint64(2);
    // "kovacs" finds nothing, so an unaccented letter does not match an accented one.
    QTest::newRow("an accent matches only itself") << "kovacs" << QStringList{} << qint64(0);
    QTest::newRow("the padding spaces are part of the name")
        << "kiss  " << QStringList{kiss2} << qint64(2);
    QTest::newRow("inner space must match") << "kiss a" << QStringList{} << qint64(0);
    // A key of 36 letters is longer than the 35-letter name field, so it matches nothing.
    QTest::newRow("key longer than 35") << QString(36, u'k') << QStringList{} << qint64(0);
    // A Cyrillic first letter matches nothing.
    QTest::newRow("letter outside the code page") << "Кo" << QStringList{} << qint64(0);
    // An empty key lists every record, and the last match is the last record, 3.
    QTest::newRow("empty key lists all") << "" << QStringList{kiss2, kovacs1, kovacs3} << qint64(3);
}

void TestAddressListing::searchKovacsKiss()
{
    QFETCH(QString, key);
    QFETCH(QStringList, lines);
    QFETCH(qint64, lastMatch);
    WorkDir dir;
    // The records are written in file order as 1 Kovács in Győr, 2 Kiss in Pécs and 3 kovács in
    // Szeged.
    WorkDir::writeFile(QStringLiteral("cimz.dat"), recordBytes("Kovács", "Győr") +
                                                       recordBytes("Kiss", "Pécs") +
                                                       recordBytes("kovács", "Szeged"));
    ListOrder order;
    const FileResult<AddressListing> listing = AddressListing::find(key, order);
    QVERIFY(listing);
    QCOMPARE(linesOf(*listing), lines);
    QCOMPARE(listing->lastMatch, lastMatch);
    // When the last match is record 3, lastRecord must be that record, with Szeged as its town.
    if (lastMatch == 3)
        QCOMPARE(listing->lastRecord.town.trimmed(), QStringLiteral("Szeged"));
}

void TestAddressListing::missingOrEmptyFileListsNothing()
{
    WorkDir dir;
    ListOrder order;
    // The fresh WorkDir has no cimz.dat. The search must succeed with no rows and create an empty
    // file.
    const FileResult<AddressListing> listing = AddressListing::find(QString(), order);
    QVERIFY(listing);
    QVERIFY(listing->rows.isEmpty());
    QCOMPARE(listing->lastMatch, 0);
    QVERIFY(QFile::exists(QStringLiteral("cimz.dat")));
    QCOMPARE(QFileInfo(QStringLiteral("cimz.dat")).size(), 0);
}

void TestAddressListing::trailingFragmentIsNotARecord()
{
    WorkDir dir;
    // The second record is cut to 100 bytes. Only the complete first record is listed, and the
    // last match is 1.
    WorkDir::writeFile(QStringLiteral("cimz.dat"),
                       recordBytes("Kiss") + recordBytes("Kovács").left(100));
    ListOrder order;
    const FileResult<AddressListing> listing = AddressListing::find(QStringLiteral("k"), order);
    QVERIFY(listing);
    QCOMPARE(linesOf(*listing), QStringList{line("Kiss", 1)});
    QCOMPARE(listing->lastMatch, 1);
}

void TestAddressListing::refusedOpenIsReported()
{
    WorkDir dir;
    // A directory with the file's name makes opening it fail. The error must name cimz.dat.
    QVERIFY(QDir().mkdir(QStringLiteral("cimz.dat")));
    ListOrder order;
    const auto error = AddressListing::find(QString(), order).error();
    QVERIFY(error.has_value());
    QCOMPARE(error->fileName(), QStringLiteral("cimz.dat"));
}

QTEST_GUILESS_MAIN(TestAddressListing)
#include "test_addresslisting.moc"
