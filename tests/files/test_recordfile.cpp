/*
 * Exercises the record file layer on fixture files in a fresh working folder: opening, record
 * counting, writing by record number, reading near the end, read-only access, and how open and
 * write failures are reported. open() and write() return an empty optional on success and an error
 * otherwise, so each success is checked with '!'. read() returns an optional byte array. Record
 * numbers start at 1, and the record size is given to the constructor, 134 or 24 bytes here.
 */
#include "files/recordfile.h"
#include "support/workdir.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The record file access shared by every data file, exercised on small byte fixtures.
class TestRecordFile : public QObject {
    Q_OBJECT

private slots:
    void openCreatesMissingFileEmpty();
    void countAndNextRecordNumber_data();
    void countAndNextRecordNumber();
    void writeAppendsAndOverwritesWholeRecords();
    void appendWritesOverATrailingFragment();
    void readNearTheEndIsShort();
    void readOnlyAccessLeavesFileAlone();
    void folderInPlaceOfFileIsReported();
    void failedWriteIsReportedNotTakenForSuccess();
};

void TestRecordFile::openCreatesMissingFileEmpty()
{
    WorkDir dir;
    RecordFile file(QStringLiteral("cimz.dat"), 134);
    // Opening a missing file for reading and writing creates it empty, so the count is 0 and the
    // first free record number is 1.
    QVERIFY(!file.open());
    QVERIFY(QFile::exists(QStringLiteral("cimz.dat")));
    QVERIFY(file.isEmpty());
    QCOMPARE(file.count(), 0.0);
    QCOMPARE(file.nextRecordNumber(), 1);
}

void TestRecordFile::countAndNextRecordNumber_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<double>("count");
    QTest::addColumn<qint64>("next");
    QTest::newRow("two whole records") << 268 << 2.0 << qint64(3);
    // 300 bytes hold 2 whole records and a 32-byte fragment. The count is the plain quotient 300 /
    // 134, about 2.24, and the next number is 3.
    QTest::newRow("fragment under half a record") << 300 << 300 / 134.0 << qint64(3);
    // 368 bytes hold 2 records and 100 bytes. The count is about 2.75, yet the next number is
    // still 3, so a large fragment is not rounded up to a record.
    QTest::newRow("fragment over half a record") << 268 + 100 << 368 / 134.0 << qint64(3);
    // The next number is the count of whole records plus one, with the fragment ignored: 201 bytes
    // give 1 + 1 = 2, and 335 bytes give 2 + 1 = 3.
    QTest::newRow("half a record after one") << 201 << 1.5 << qint64(2);
    QTest::newRow("half a record after two") << 335 << 2.5 << qint64(3);
}

void TestRecordFile::countAndNextRecordNumber()
{
    QFETCH(int, length);
    QFETCH(double, count);
    QFETCH(qint64, next);
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("cimz.dat"), QByteArray(length, 'x'));
    RecordFile file(QStringLiteral("cimz.dat"), 134);
    QVERIFY(!file.open());
    QCOMPARE(file.count(), count);
    QCOMPARE(file.nextRecordNumber(), next);
}

void TestRecordFile::writeAppendsAndOverwritesWholeRecords()
{
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("cimz.dat"), QByteArray(268, 'a'));
    {
        // The file lives in an inner scope so that it is closed before its bytes are compared.
        RecordFile file(QStringLiteral("cimz.dat"), 134);
        QVERIFY(!file.open());
        QVERIFY(!file.write(file.nextRecordNumber(), QByteArray(134, 'c')));
        QVERIFY(!file.write(2, QByteArray(134, 'b')));
    }
    QCOMPARE(WorkDir::readFile(QStringLiteral("cimz.dat")),
             QByteArray(134, 'a') + QByteArray(134, 'b') + QByteArray(134, 'c'));
}

void TestRecordFile::appendWritesOverATrailingFragment()
{
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("cimz.dat"), QByteArray(134, 'a') + QByteArray(100, 'f'));
    {
        RecordFile file(QStringLiteral("cimz.dat"), 134);
        QVERIFY(!file.open());
        // With 134 + 100 bytes the next number is 2. The new record therefore starts right after
        // the whole record, and its 134 bytes replace the 100-byte fragment instead of following
        // it.
        QVERIFY(!file.write(file.nextRecordNumber(), QByteArray(134, 'b')));
    }
    QCOMPARE(WorkDir::readFile(QStringLiteral("cimz.dat")),
             QByteArray(134, 'a') + QByteArray(134, 'b'));
}

void TestRecordFile::readNearTheEndIsShort()
{
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("tamrelo.dat"), QByteArray("\x01\x02\x03", 3));
    RecordFile file(QStringLiteral("tamrelo.dat"), 24);
    QVERIFY(!file.open(RecordFile::Access::Read));
    // A 3-byte file with 24-byte records: record 1 comes back short, holding only the 3 bytes
    // present. Record 2 lies past the end and comes back as an empty array, not as no value.
    const auto first = file.read(1);
    QVERIFY(first);
    QCOMPARE(*first, QByteArray("\x01\x02\x03", 3));
    const auto second = file.read(2);
    QVERIFY(second);
    QVERIFY(second->isEmpty());
}

void TestRecordFile::readOnlyAccessLeavesFileAlone()
{
    WorkDir dir;
    WorkDir::writeFile(QStringLiteral("cimz.dat"), QByteArray(134, 'a'));
    // Only read permission is left on the file, and opening for read access must still succeed.
    QFile::setPermissions(QStringLiteral("cimz.dat"), QFile::ReadOwner | QFile::ReadUser);
    RecordFile file(QStringLiteral("cimz.dat"), 134);
    QVERIFY(!file.open(RecordFile::Access::Read));
    const auto record = file.read(1);
    QVERIFY(record);
    QCOMPARE(*record, QByteArray(134, 'a'));
    // A write through a read-only open must return an error and leave the file's bytes as they
    // were.
    QVERIFY(file.write(1, QByteArray(134, 'b')).has_value());
    QCOMPARE(WorkDir::readFile(QStringLiteral("cimz.dat")), QByteArray(134, 'a'));
}

void TestRecordFile::folderInPlaceOfFileIsReported()
{
    WorkDir dir;
    // A folder with the data file's name. Opening it fails in both access modes with an Open error
    // that names the file, quotes it in the message and carries the system's reason.
    QVERIFY(QDir().mkdir(QStringLiteral("cimz.dat")));
    for (auto access : {RecordFile::Access::Read, RecordFile::Access::ReadWrite}) {
        RecordFile file(QStringLiteral("cimz.dat"), 134);
        const auto error = file.open(access);
        QVERIFY(error.has_value());
        QCOMPARE(error->operation(), FileError::Operation::Open);
        QCOMPARE(error->fileName(), QStringLiteral("cimz.dat"));
        QVERIFY(error->message().contains(QStringLiteral("„cimz.dat”")));
        QVERIFY(!error->reason().isEmpty());
    }
}

void TestRecordFile::failedWriteIsReportedNotTakenForSuccess()
{
    WorkDir dir;
    // Every write to /dev/full fails as a full disk does.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("cimz.dat")));
    RecordFile file(QStringLiteral("cimz.dat"), 134);
    QVERIFY(!file.open());
    // Opening succeeds, but the write must come back as a Write error and not as an empty
    // optional.
    const auto error = file.write(file.nextRecordNumber(), QByteArray(134, 'a'));
    QVERIFY(error.has_value());
    QCOMPARE(error->operation(), FileError::Operation::Write);
    QVERIFY(error->message().contains(QStringLiteral("nem sikerült írni")));
}

QTEST_GUILESS_MAIN(TestRecordFile)
#include "test_recordfile.moc"
