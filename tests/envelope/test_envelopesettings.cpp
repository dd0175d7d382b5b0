/*
 * Tests EnvelopeOffsetsRecord, which reads tamrelo.dat as twelve signed 16-bit little-endian
 * values in three groups of four, one group per envelope type 1 to 3. It also tests
 * EnvelopeSettingsFile, which loads that file and rewrites one group of it. Each file test runs in
 * its own WorkDir. storeGroup gives an empty optional on success and an error naming the file on
 * failure.
 */
#include "envelope/envelopesettingsfile.h"
#include "support/testbytes.h"
#include "support/workdir.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The values differ from group to group, so a group read from the wrong bytes shows up, and the
// third group holds negatives and both signed 16-bit extremes.
const QByteArray twelveDistances =
    TestBytes::littleEndian({1, 2, 3, 4, 10, 20, 30, 40, -5, 300, 32767, -32768});

} // namespace

// The settings record and its file "tamrelo.dat".
class TestEnvelopeSettings : public QObject {
    Q_OBJECT

private slots:
    void recordReadsEachGroupInOrder_data();
    void recordReadsEachGroupInOrder();
    void shortRecordReadsZeroForMissingBytes();
    void loadCreatesMissingFileEmpty();
    void storeGroupWritesOnlyItsBytes_data();
    void storeGroupWritesOnlyItsBytes();
    void storeKeepsBytesAfterTheRecord();
    void storeIntoFolderWritesNothing();
};

void TestEnvelopeSettings::recordReadsEachGroupInOrder_data()
{
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("type 1 from bytes 0-7") << 1 << QList<int>{1, 2, 3, 4};
    QTest::newRow("type 2 from bytes 8-15") << 2 << QList<int>{10, 20, 30, 40};
    QTest::newRow("type 3 from bytes 16-23, signed") << 3 << QList<int>{-5, 300, 32767, -32768};
}

void TestEnvelopeSettings::recordReadsEachGroupInOrder()
{
    QFETCH(int, envelopeType);
    QFETCH(QList<int>, expected);
    const EnvelopeOffsetsRecord record = EnvelopeOffsetsRecord::fromBytes(twelveDistances);
    const EnvelopeOffsets group = record.group(envelopeType);
    QCOMPARE(
        (QList<int>{group.senderLeft, group.senderTop, group.recipientTop, group.recipientLeft}),
        expected);
    // Writing the record back yields the same 24 bytes it was read from.
    QCOMPARE(record.toBytes(), twelveDistances);
}

void TestEnvelopeSettings::shortRecordReadsZeroForMissingBytes()
{
    // Five bytes: the values 7 and 8, then a lone byte 9 that becomes the low byte of the third
    // value. Every missing byte reads as zero, giving group 1 = {7, 8, 9, 0} and empty groups 2
    // and 3.
    const EnvelopeOffsetsRecord record =
        EnvelopeOffsetsRecord::fromBytes(TestBytes::littleEndian({7, 8}) + QByteArray("\x09"));
    QCOMPARE(record.group(1), (EnvelopeOffsets{7, 8, 9, 0}));
    QCOMPARE(record.group(2), EnvelopeOffsets{});
    QCOMPARE(record.group(3), EnvelopeOffsets{});
}

void TestEnvelopeSettings::loadCreatesMissingFileEmpty()
{
    WorkDir dir;
    // Loading with no file succeeds, creates an empty file and gives a record whose bytes are 24
    // zeros.
    const FileResult<EnvelopeOffsetsRecord> record = EnvelopeSettingsFile::load();
    QVERIFY(record);
    QVERIFY(QFile::exists(QStringLiteral("tamrelo.dat")));
    QCOMPARE(QFileInfo(QStringLiteral("tamrelo.dat")).size(), 0);
    QCOMPARE(record->toBytes(), QByteArray(24, '\0'));
}

void TestEnvelopeSettings::storeGroupWritesOnlyItsBytes_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<QByteArray>("after");
    // A missing file is written as a full 24-byte record with only bytes 8-15 filled.
    QTest::newRow("type 2 into a missing file")
        << QByteArray() << 2
        << QByteArray(8, '\0') + TestBytes::littleEndian({12, 8, 45, 90}) + QByteArray(8, '\0');
    QTest::newRow("type 3 keeps bytes 0-15")
        << twelveDistances << 3
        << twelveDistances.left(16) + TestBytes::littleEndian({12, 8, 45, 90});
    // A 10-byte file keeps its fifth value, 10, after group 1 is replaced, and is padded with 14
    // zero bytes to 24.
    QTest::newRow("type 1 into a short file")
        << TestBytes::littleEndian({1, 2, 3, 4, 10}) << 1
        << TestBytes::littleEndian({12, 8, 45, 90, 10}) + QByteArray(14, '\0');
    // A type outside 1 to 3 stores nothing new, yet the file is still rewritten with its record
    // unchanged.
    QTest::newRow("no valid type writes the record back unchanged")
        << twelveDistances << 0 << twelveDistances;
}

void TestEnvelopeSettings::storeGroupWritesOnlyItsBytes()
{
    QFETCH(QByteArray, before);
    QFETCH(int, envelopeType);
    QFETCH(QByteArray, after);
    WorkDir dir;
    if (!before.isEmpty())
        WorkDir::writeFile(QStringLiteral("tamrelo.dat"), before);
    QVERIFY(!EnvelopeSettingsFile::storeGroup(envelopeType, {12, 8, 45, 90}));
    QCOMPARE(WorkDir::readFile(QStringLiteral("tamrelo.dat")), after);
}

void TestEnvelopeSettings::storeKeepsBytesAfterTheRecord()
{
    WorkDir dir;
    // Bytes past the 24-byte record survive a store untouched.
    WorkDir::writeFile(QStringLiteral("tamrelo.dat"), twelveDistances + "tail");
    QVERIFY(!EnvelopeSettingsFile::storeGroup(1, {-1, -2, -3, -4}));
    QCOMPARE(WorkDir::readFile(QStringLiteral("tamrelo.dat")),
             TestBytes::littleEndian({-1, -2, -3, -4}) + twelveDistances.mid(8) + "tail");
}

void TestEnvelopeSettings::storeIntoFolderWritesNothing()
{
    WorkDir dir;
    // A folder named tamrelo.dat makes the write fail; the error names the file and the folder is
    // left in place.
    QVERIFY(QDir().mkdir(QStringLiteral("tamrelo.dat")));
    const auto error = EnvelopeSettingsFile::storeGroup(1, {1, 2, 3, 4});
    QVERIFY(error.has_value());
    QCOMPARE(error->fileName(), QStringLiteral("tamrelo.dat"));
    QVERIFY(QFileInfo(QStringLiteral("tamrelo.dat")).isDir());
}

QTEST_GUILESS_MAIN(TestEnvelopeSettings)
#include "test_envelopesettings.moc"
