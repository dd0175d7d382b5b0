/*
 * Runs AddressBookCheck over address books written into the test folder and checks what it
 * reports. For each book it checks how many whole records were read. For each faulty postcode it
 * checks the 1-based record number, the verdict kind, the record as read and the settlements that
 * postcode belongs to. When the book can't be read, run returns a FileError and the count and
 * problem list stay empty.
 */
#include "postcodes/addressbookcheck.h"
#include "postcodes/postcodebook.h"
#include "support/windowfixture.h"

#include <QTest>

using Kind = PostcodeVerdict::Kind;

namespace {

// Builds one fixed-size record in which only name, town and postcode vary. The second field is
// always empty and the fourth is the same in every record.
QByteArray record(const QString &name, const QString &town, const QString &postcode)
{
    return addressRecordBytes({name, QString(), town, QStringLiteral("Fő utca 1."), postcode});
}

// One record of each kind, fine ones between them.
const QByteArray mixedBook =
    record("Kiss Péter", "Győr", "9021") + record("Nagy Anna", "Pécs", "9021") +
    record("Szabó Éva", "Budapest XIII.", "1132") + record("Kovács Ilona", "Szeged", "") +
    record("Varga Ödön", "Debrecen", "402") + record("Tóth Béla", "Sásd", "7370") +
    record("Horváth Ági", "Eger", "0000") + record("Molnár Gábor", "", "7370");

} // namespace

// Checking the postcode of every record in the address book.
class TestAddressBookCheck : public QObject {
    Q_OBJECT

private slots:
    void findsEachKindOfProblemInRecordOrder();
    void aBookWithNoProblemGivesNone();
    void aTrailingFragmentIsNoRecord();
    void anUnreadableBookIsRefused();
};

void TestAddressBookCheck::findsEachKindOfProblemInRecordOrder()
{
    const WorkDir dir({{"cimz.dat", mixedBook}});
    AddressBookCheck check;
    // run gives an empty optional when the book was read, so success is tested as !run(...).
    QVERIFY(!check.run(QStringLiteral("cimz.dat"), PostcodeBook::shipped()));

    QCOMPARE(check.recordCount(), 8);
    QList<qint64> numbers;
    QList<Kind> kinds;
    QStringList names;
    for (const AddressProblem &problem : check.problems()) {
        numbers.append(problem.recordNumber);
        kinds.append(problem.verdict.kind);
        names.append(problem.record.name.trimmed());
    }
    // Records 1, 3 and 6 are fine. The problems come in record order: 2 (9021 beside Pécs), 4
    // (empty), 5 (three digits), 7 (0000, not in the table) and 8 (no town, so 7370 is reported
    // with its own settlements).
    QCOMPARE(numbers, (QList<qint64>{2, 4, 5, 7, 8}));
    QCOMPARE(kinds, (QList<Kind>{Kind::OtherSettlements, Kind::Empty, Kind::NotFourDigits,
                                 Kind::Unknown, Kind::OtherSettlements}));
    QCOMPARE(names, (QStringList{"Nagy Anna", "Kovács Ilona", "Varga Ödön", "Horváth Ági",
                                 "Molnár Gábor"}));
    // The whole record as read, to bring into the boxes and to recognise it later.
    QCOMPARE(check.problems().first().record.toBytes(),
             mixedBook.mid(AddressRecord::size, AddressRecord::size));
    // The first problem's verdict carries Győr, the only settlement of 9021.
    QCOMPARE(check.problems().first().verdict.settlements, QStringList{"Győr"});
}

void TestAddressBookCheck::aBookWithNoProblemGivesNone()
{
    // Lower-case győr still matches, so both records are counted and none is listed.
    const WorkDir dir({{"cimz.dat", record("Kiss Péter", "győr", "9021") +
                                        record("Szabó Éva", "Budapest", "1011")}});
    AddressBookCheck check;
    QVERIFY(!check.run(QStringLiteral("cimz.dat"), PostcodeBook::shipped()));
    QCOMPARE(check.recordCount(), 2);
    QVERIFY(check.problems().isEmpty());
}

void TestAddressBookCheck::aTrailingFragmentIsNoRecord()
{
    // Five bytes are shorter than a record, so they are neither counted nor checked.
    const WorkDir dir({{"cimz.dat", record("Kiss Péter", "Győr", "9021") + "Félbe"}});
    AddressBookCheck check;
    QVERIFY(!check.run(QStringLiteral("cimz.dat"), PostcodeBook::shipped()));
    QCOMPARE(check.recordCount(), 1);
    QVERIFY(check.problems().isEmpty());
}

void TestAddressBookCheck::anUnreadableBookIsRefused()
{
    const WorkDir dir;
    // A folder under the book's name can't be read as a file, so run must fail and name the file
    // it tried.
    QDir().mkdir(QStringLiteral("cimz.dat"));
    AddressBookCheck check;
    const std::optional<FileError> error =
        check.run(QStringLiteral("cimz.dat"), PostcodeBook::shipped());
    QVERIFY(error);
    QCOMPARE(error->fileName(), QStringLiteral("cimz.dat"));
    QCOMPARE(check.recordCount(), 0);
    QVERIFY(check.problems().isEmpty());
}

QTEST_GUILESS_MAIN(TestAddressBookCheck)
#include "test_addressbookcheck.moc"
