/*
 * Tests for LegacyImport, which reads the legacy file cim.dat and appends records to cimz.dat.
 * Each test writes the input files through WorkDir or WindowFixture, calls LegacyImport::run(),
 * and checks the Result counters, the exact bytes of cimz.dat and, in some tests, the text of
 * LegacyImport::message(). The input slots are either 144-character text lines ending in CR LF, or
 * counted lines that start with a length byte and a zero byte. Every record expected in cimz.dat
 * is 134 bytes long.
 */
#include "app/clickablepicture.h"
#include "import/legacyimport.h"
#include "support/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace {

// A legacy record: the pieces at their character places in a 144-character line, then CR LF.
QByteArray legacyRecord(const QByteArray &name, const QByteArray &name2, const QByteArray &town,
                        const QByteArray &street, const QByteArray &postcode)
{
    // The five widths add up to 40+40+30+30+4 = 144. Passing true to leftJustified cuts a longer
    // piece as well as padding a shorter one, so each piece stays at its fixed character place.
    QByteArray line = name.leftJustified(40, ' ', true) + name2.leftJustified(40, ' ', true) +
                      town.leftJustified(30, ' ', true) + street.leftJustified(30, ' ', true) +
                      postcode.leftJustified(4, ' ', true);
    // With CR LF each record is 146 bytes, and the tests slice records at that size with left(146)
    // and mid(146).
    return line + "\r\n";
}

QByteArray addressRecord(int n)
{
    // The record bytes come from addressRecordBytes, so each n gives a different name and no two
    // of these records are duplicates.
    return addressRecordBytes({QStringLiteral("Meglévő %1").arg(n)});
}

QByteArray fiveRecords()
{
    // These five records stand for an address book that already exists. The import must leave them
    // untouched and write only after them.
    QByteArray book;
    for (int n = 1; n <= 5; ++n)
        book += addressRecord(n);
    return book;
}

// The second record tests truncation: its 35-character street is cut to the 30-character street
// place.
const QByteArray twoLegacyRecords =
    legacyRecord("Kov\xe1\x63s J\xe1nos", "II. emelet", "Gy\xf5r", "F\xf5 utca 1.", "9021") +
    legacyRecord(QByteArray(40, 'N'), "", "P\xe9\x63s", QByteArray(35, 'u'), "7621");

// The import writes 35+35+20+40+4 = 134 bytes per record. In the second record the 40-character
// name keeps only 30 characters plus 5 spaces, and its empty second name line is 35 spaces. Its
// 30-character street is padded with 10 spaces to 40.
const QByteArray twoImportedRecords =
    QByteArray("Kov\xe1\x63s J\xe1nos").leftJustified(35) +
    QByteArray("II. emelet").leftJustified(35) + QByteArray("Gy\xf5r").leftJustified(20) +
    QByteArray("F\xf5 utca 1.").leftJustified(40) + "9021" + QByteArray(30, 'N') +
    QByteArray(5 + 35, ' ') + QByteArray("P\xe9\x63s").leftJustified(20) + QByteArray(30, 'u') +
    QByteArray(10, ' ') + "7621";

} // namespace

// Appending the older address file "cim.dat" to the address book.
class TestLegacyImport : public QObject {
    Q_OBJECT

private slots:
    // Expects the second run to append nothing and to count both records as duplicates.
    void importAppendsAfterExistingRecords();
    // Expects no cim.dat to be created and cimz.dat to stay unchanged.
    void missingLegacyFileAppendsNothing();
    // Expects a 100-byte tail, which is shorter than a 146-byte slot, to be skipped without
    // raising an error.
    void trailingFragmentIsNotImported();
    // Expects slots holding short text or counted lines to be imported, padded out to 134 bytes.
    void linesEndingEarlyAreImported_data();
    void linesEndingEarlyAreImported();
    // Expects a malformed second slot to stop the import after the first record.
    void recordsThatAreNoLineStopTheImport_data();
    void recordsThatAreNoLineStopTheImport();
    void unreadableRecordStopsAndSaysHowFar();
    // Expects a click on the picture to run the import, clear the recipient boxes and show one
    // information dialog.
    void clickOnTheImportPictureEmptiesRecipientBoxes();
    // Expects a second copy of a record in the same file to be counted as a duplicate.
    void aRecordTwiceInTheFileGoesInOnce();
};

void TestLegacyImport::importAppendsAfterExistingRecords()
{
    WorkDir dir;
    WorkDir::writeFile("cimz.dat", fiveRecords());
    WorkDir::writeFile("cim.dat", twoLegacyRecords);
    // No earlier import has run, so both legacy records are new.
    const LegacyImport::Result result = LegacyImport::run();
    QVERIFY(!result.error);
    QCOMPARE(result.appended, 2);
    QCOMPARE(WorkDir::readFile("cimz.dat"), fiveRecords() + twoImportedRecords);
    // The import only reads the legacy file and never rewrites it.
    QCOMPARE(WorkDir::readFile("cim.dat"), twoLegacyRecords);

    // A second run finds both in the address book already.
    const LegacyImport::Result again = LegacyImport::run();
    QCOMPARE(again.appended, 0);
    QCOMPARE(again.duplicates, 2);
    QCOMPARE(WorkDir::readFile("cimz.dat"), fiveRecords() + twoImportedRecords);
    QCOMPARE(LegacyImport::message(again),
             QStringLiteral("A(z) „cimz.dat” fájlba 0 rekord került át.\n2 cím kimaradt, mert "
                            "már szerepelt a címjegyzékben (vagy korábban ugyanebben a fájlban)."));
}

void TestLegacyImport::missingLegacyFileAppendsNothing()
{
    WorkDir dir;
    WorkDir::writeFile("cimz.dat", fiveRecords());
    const LegacyImport::Result result = LegacyImport::run();
    QVERIFY(result.missing);
    // A missing file still counts as unfinished, even though it sets no error.
    QVERIFY(LegacyImport::unfinished(result));
    QCOMPARE(result.appended, 0);
    QVERIFY(!QFile::exists("cim.dat"));
    QCOMPARE(WorkDir::readFile("cimz.dat"), fiveRecords());
    QCOMPARE(LegacyImport::message(result), "A(z) „cim.dat” fájl nincs a(z) „" +
                                                QDir::currentPath() +
                                                "” mappában, ezért a program nem vett át címet.");
}

void TestLegacyImport::aRecordTwiceInTheFileGoesInOnce()
{
    // The same address again, in capitals and with other spaces around it: one address.
    const QByteArray again =
        legacyRecord(" KOV\xc1\x43S J\xc1NOS", "III. emelet", "GY\xd5R  ", "F\xf5 utca 1.", "9021");
    // No cimz.dat exists here, so the output holds only the imported records. The third record
    // even has a different second name line, yet the test expects it to count as a duplicate.
    WorkDir dir({{"cim.dat", twoLegacyRecords + again}});
    const LegacyImport::Result result = LegacyImport::run();
    QCOMPARE(result.appended, 2);
    QCOMPARE(result.duplicates, 1);
    QCOMPARE(WorkDir::readFile("cimz.dat"), twoImportedRecords);
}

void TestLegacyImport::trailingFragmentIsNotImported()
{
    WorkDir dir;
    // The appended tail is the first 100 bytes of the first record.
    WorkDir::writeFile("cim.dat", twoLegacyRecords + twoLegacyRecords.left(100));
    const LegacyImport::Result result = LegacyImport::run();
    QVERIFY(!result.error);
    QCOMPARE(result.appended, 2);
    QCOMPARE(WorkDir::readFile("cimz.dat"), twoImportedRecords);
}

void TestLegacyImport::linesEndingEarlyAreImported_data()
{
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<QByteArray>("imported");
    // 84 characters: a name, a second name line, and a town whose piece the line cuts short.
    const auto lineOf84 = [](const QByteArray &name) {
        // Gives 40+40+4 = 84 characters. The line ends right after the 4-byte town, so the town
        // place and everything after it are missing.
        return name.leftJustified(40) + QByteArray("II. em.").leftJustified(40) + "Gy\xf5r";
    };
    const auto importedOf84 = [](const QByteArray &name) {
        // Here 35+35+64 = 134: the town is padded to 64, which fills its own 20 characters plus
        // the empty street and postcode places.
        return name.leftJustified(35) + QByteArray("II. em.").leftJustified(35) +
               QByteArray("Gy\xf5r").leftJustified(64);
    };
    const QByteArray line84 = lineOf84("Kov\xe1\x63s J\xe1nos");
    const QByteArray imported84 = importedOf84("Kov\xe1\x63s J\xe1nos");
    const QByteArray otherLine84 = lineOf84("Kiss B\xe9la");
    const QByteArray otherImported84 = importedOf84("Kiss B\xe9la");
    const auto counted = [](const QByteArray &line, char fill) {
        // This braced form builds a one-byte array whose value is the line length. For example, 84
        // for line84.
        const QByteArray length{1, static_cast<char>(line.size())};
        // The layout is a length byte, a zero byte and then the line, padded to
        // LegacyImport::recordLength with fill, which may be zeros or leftover junk.
        return (length + '\0' + line).leftJustified(LegacyImport::recordLength, fill);
    };
    QTest::newRow("text line of 84 characters, CR LF, spaces")
        << (line84 + "\r\n").leftJustified(146) + (otherLine84 + "\r\n").leftJustified(146)
        << imported84 + otherImported84;
    QTest::newRow("text line ended by CR LF, zero bytes after")
        << (line84 + "\r\n").leftJustified(146, '\0') << imported84;
    // An empty line still yields one record made entirely of spaces.
    QTest::newRow("empty text line")
        << QByteArray("\r\n").leftJustified(146) << QByteArray(134, ' ');
    QTest::newRow("counted line of 84 characters, zero fill")
        << counted(line84, '\0') + counted(otherLine84, '\0') << imported84 + otherImported84;
    QTest::newRow("counted line of 84 characters, leftovers after it")
        << counted(line84, 'x') << imported84;
    // A counted line that fills all 144 characters reads exactly like the first text record.
    QTest::newRow("counted line of 144 characters")
        << counted(twoLegacyRecords.left(144), '\0') << twoImportedRecords.left(134);
    QTest::newRow("counted line of none") << counted({}, '\0') << QByteArray(134, ' ');
}

void TestLegacyImport::linesEndingEarlyAreImported()
{
    QFETCH(QByteArray, legacy);
    QFETCH(QByteArray, imported);
    WorkDir dir({{"cimz.dat", fiveRecords()}, {"cim.dat", legacy}});
    const LegacyImport::Result result = LegacyImport::run();
    QVERIFY(!result.error);
    QCOMPARE(result.unreadableRecord, 0);
    // The expected count comes from the output size. For example, two records give 268 / 134 = 2.
    QCOMPARE(result.appended, imported.size() / 134);
    QCOMPARE(WorkDir::readFile("cimz.dat"), fiveRecords() + imported);
}

void TestLegacyImport::recordsThatAreNoLineStopTheImport_data()
{
    QTest::addColumn<QByteArray>("secondRecord");
    QTest::addColumn<bool>("countedFile");
    // One complete text record of 146 bytes, CR LF included.
    const QByteArray text = twoLegacyRecords.left(146);
    // A counted slot whose length byte is 5 and whose text is the five bytes at indexes 2 to 6,
    // zero-padded to 146.
    const QByteArray counted = QByteArray("\x05\0Kiss ", 7).leftJustified(146, '\0');
    QTest::newRow("text line holding a NUL") << QByteArray(text).replace(10, 1, "\0", 1) << false;
    QTest::newRow("text line holding a lone line feed")
        << QByteArray(text).replace(10, 1, "\n") << false;
    // The CR here is followed by a space, not by LF.
    QTest::newRow("text line ended by CR alone")
        << QByteArray("Kiss\r").leftJustified(146) << false;
    // Length byte 200, which is more than the 144 characters a line can hold.
    QTest::newRow("counted line longer than 144")
        << QByteArray("\xc8\0", 2).leftJustified(146, 'a') << true;
    // Index 4 falls inside the counted text.
    QTest::newRow("counted line holding a carriage return")
        << QByteArray(counted).replace(4, 1, "\r") << true;
    // A well-formed text record becomes bad when the file's first slot is counted.
    QTest::newRow("a text line in a counted file") << text << true;
}

void TestLegacyImport::recordsThatAreNoLineStopTheImport()
{
    QFETCH(QByteArray, secondRecord);
    QFETCH(bool, countedFile);
    const QByteArray first = countedFile ? QByteArray("\x05\0Kiss ", 7).leftJustified(146, '\0')
                                         : twoLegacyRecords.left(146);
    // The valid record placed after the bad one shows that reading stops and does not skip ahead.
    WorkDir dir({{"cim.dat", first + secondRecord + first}});
    const LegacyImport::Result result = LegacyImport::run();
    QVERIFY(!result.error);
    QCOMPARE(result.appended, 1);
    // unreadableRecord is numbered from 1, so 2 points at the bad middle slot.
    QCOMPARE(result.unreadableRecord, 2);
    // Only the first record's 134 bytes were written.
    QCOMPARE(WorkDir::readFile("cimz.dat").size(), 134);
}

void TestLegacyImport::unreadableRecordStopsAndSaysHowFar()
{
    WorkDir dir;
    QByteArray broken = twoLegacyRecords.left(146);
    // A NUL inside the text part makes this slot unreadable.
    broken[10] = '\0';
    WorkDir::writeFile("cim.dat", twoLegacyRecords.left(146) + broken + twoLegacyRecords.mid(146));
    const LegacyImport::Result result = LegacyImport::run();
    QCOMPARE(result.appended, 1);
    QCOMPARE(result.unreadableRecord, 2);
    QCOMPARE(WorkDir::readFile("cimz.dat"), twoImportedRecords.left(134));
    const QString message = LegacyImport::message(result);
    // The message names both the file and the record number where reading stopped.
    QVERIFY(message.contains(QStringLiteral("„cim.dat” fájl 2. rekordja")));
    QVERIFY(message.contains(QStringLiteral("1 rekord került át")));
}

void TestLegacyImport::clickOnTheImportPictureEmptiesRecipientBoxes()
{
    // This test covers the same import as the first test, but driven through the window.
    WindowFixture f({{"cimz.dat", fiveRecords()}, {"cim.dat", twoLegacyRecords}});
    f.window.resize(700, 600);
    f.show();
    // Fills the five recipient boxes so the test can see that the click clears them.
    f.setTexts(recipientBoxNames, QStringList(5, "x"));
    QVERIFY(f.picture("cmd_konvert")->isVisible());
    QTest::mouseClick(f.picture("cmd_konvert"), Qt::LeftButton);
    QCOMPARE(WorkDir::readFile("cimz.dat"), fiveRecords() + twoImportedRecords);
    QCOMPARE(f.texts(recipientBoxNames), QStringList(5, QString()));
    // After the import, focus must land on the Text6 box.
    QCOMPARE(QApplication::focusWidget(), f.box("Text6"));
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("A(z) „cimz.dat” fájlba 2 rekord került át."));
    QCOMPARE(f.dialogs.asked()[0].icon, MessageBoxes::Icon::Information);
}

QTEST_MAIN(TestLegacyImport)
#include "test_legacyimport.moc"
