/*
 * Tests the change history through the data file operations. Before each change the file is copied
 * into a version under the history folder and an entry is logged. lastChange, undo, restore and
 * versions then read that log and folder back. Each test starts in a fresh WorkDir holding the
 * given files, makes changes through AddressFile, EnvelopeSettingsFile or LegacyImport, and checks
 * the bytes of the data file, the version files and the log. Some tests edit the log or the folder
 * by hand to see what is still followed, and KeepingRule is checked on its own for which versions
 * it prunes.
 */
#include "addressbook/addressfile.h"
#include "envelope/envelopesettingsfile.h"
#include "history/changehistory.h"
#include "history/historyfolder.h"
#include "import/legacyimport.h"
#include "support/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <functional>

namespace {

// The address book file. recordAt reads its records as 134-byte slices.
const QString book = QStringLiteral("cimz.dat");

// Builds one record's bytes with a fixed street and postcode, so records differ only in the name
// and, where a test needs it, the town.
QByteArray record(const QString &name, const QString &town = "Győr")
{
    return addressRecordBytes({name, {}, town, "Fő utca 1.", "9021"});
}

// Three records and a fragment of a fourth: an undo must give back every byte, the fragment too.
const QByteArray threeAndAFragment =
    record("Kovács Anna") + record("Nagy Béla") + record("Kiss Ede") + QByteArray("Töre", 5);

// One line of the legacy file: an 80-wide name, a 30-wide town, a 30-wide street, a 4-character
// postcode and CRLF, 146 bytes in all.
QByteArray legacyLine(const QByteArray &name)
{
    return name.leftJustified(80) + QByteArray("P\xe9\x63s").leftJustified(30) +
           QByteArray("F\xf5 utca 1.").leftJustified(30) + "7621\r\n";
}

// Reads record n, counting from 1, from the book as it is now, at offset (n - 1) * 134. For
// example, record 2 is bytes 134 to 267.
AddressRecord recordAt(qint64 n)
{
    return AddressRecord::fromBytes(WorkDir::readFile(book).mid((n - 1) * 134, 134));
}

// The versions in the history folder, oldest first.
QStringList versionFiles()
{
    // Sorting by name is oldest first because names start with the time. Files whose names do not
    // parse as version names are dropped.
    QStringList versions = QDir(HistoryFolder::defaultPath).entryList(QDir::Files, QDir::Name);
    versions.removeIf([](const QString &name) { return !VersionName::parse(name); });
    return versions;
}

// Writes an empty version file of that name and size (sparse), as if the program had kept it.
void fakeVersion(const QDateTime &time, qint64 size = 0)
{
    // QVERIFY returns from this void helper on failure, so a failed open skips the resize.
    // Resizing an empty file sets its size without writing data.
    QDir().mkpath(HistoryFolder::defaultPath);
    QFile file(HistoryFolder::defaultPath + u'/' +
               VersionName{time, Change::Kind::Add, book}.fileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.resize(size));
}

using ChangeRun = std::function<std::optional<FileError>()>;

} // namespace

// The way back from every change of the data files: versions kept before each change, the undo
// of the newest change, restores of any version, and the bounds the history keeps to.
class TestChangeHistory : public QObject {
    Q_OBJECT

private slots:
    void undoGivesBackTheExactBytes_data();
    void undoGivesBackTheExactBytes();
    void severalStepsBackInOrder();
    void undoRefusedAfterAnOutsideChange();
    void undoRefusedWhenAnotherCopyChangedTheLog();
    void restoreAndItsUndo();
    void aVersionThatCannotBeKeptStopsTheChange();
    void aLogThatCannotBeWrittenIsTold();
    void aBrokenOrHostileLogIsNotFollowed();
    void aLinkedLogIsNeverWrittenThrough();
    void copiesCutShortAreCleanedUp();
    void aChangeIsLoggedBeforeItIsWritten();
    void aChangeCutOffFromItsLogIsSettled();
    void undoAfterTheFolderIsMountedAnew_data();
    void undoAfterTheFolderIsMountedAnew();
    void versionNamesAreReadAtTheirOffset_data();
    void versionNamesAreReadAtTheirOffset();
    void keepingRule_data();
    void keepingRule();
    void pruningInTheFolder();
    void manyUndosInARowAllGoBack();
};

void TestChangeHistory::undoGivesBackTheExactBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<ChangeRun>("change");
    QTest::addColumn<QString>("label");
    // Three 8-byte groups followed by a 4-byte tail. The undo must give back the tail as well as
    // the groups.
    const QByteArray offsets = QByteArray::fromHex("0a000a003c006400").repeated(3) + "tail";

    // Each row names the data file, its bytes before the change, the change to run, and the label
    // the log must give that change.
    QTest::newRow("add") << book << threeAndAFragment << ChangeRun([] {
        return AddressFile::append(book, AddressRecord::fromBytes(record("Új Ödön")));
    }) << "felvétel (Új Ödön)";
    QTest::newRow("modify") << book << threeAndAFragment << ChangeRun([] {
        AddressRecord changed = recordAt(2);
        changed.town = QStringLiteral("Pécs").leftJustified(AddressRecord::townWidth);
        // Only the town changes, so the label names the record once. A changed name gives both
        // names, as the next row shows.
        return AddressFile::overwriteRecord(book, 2, recordAt(2), changed);
    }) << "módosítás (Nagy Béla)";
    QTest::newRow("modify with a new name") << book << threeAndAFragment << ChangeRun([] {
        return AddressFile::overwriteRecord(book, 1, recordAt(1),
                                            AddressRecord::fromBytes(record("Kovács Anna Mária")));
    }) << "módosítás (Kovács Anna → Kovács Anna Mária)";
    QTest::newRow("delete one") << book << threeAndAFragment << ChangeRun([] {
        return AddressFile::deleteRecords(book, {{1, recordAt(1)}});
    }) << "törlés (Kovács Anna)";
    QTest::newRow("delete two") << book << threeAndAFragment << ChangeRun([] {
        // With two records deleted, the label gives their count instead of a name.
        return AddressFile::deleteRecords(book, {{1, recordAt(1)}, {3, recordAt(3)}});
    }) << "törlés (2 cím)";
    QTest::newRow("import") << book << threeAndAFragment << ChangeRun([] {
        return AddressFile::appendAll(book, record("Egy") + record("Kettő"),
                                      {Change::Kind::Import, "2 cím"});
    }) << "importálás (2 cím)";
    QTest::newRow("older address file") << book << threeAndAFragment << ChangeRun([] {
        // The legacy import reads its file by a fixed name, so one legacy line appends one address
        // to the book.
        WorkDir::writeFile(LegacyImport::fileName, legacyLine("R\xe9gi N\xe9v"));
        return LegacyImport::run().error;
    }) << "régi címállomány átvétele (1 cím)";
    // This file holds a single record, written at number 1 under its own change kind and label
    // text.
    QTest::newRow("own address") << QStringLiteral("felad.dat") << record("Régi Saját")
                                 << ChangeRun([] {
                                        const AddressRecord own =
                                            AddressRecord::fromBytes(record("Új Saját"));
                                        return AddressFile::writeRecord(
                                            "felad.dat", 1, own, {Change::Kind::OwnAddress, "x"});
                                    })
                                 << "saját cím (x)";
    // Only the second group is rewritten, and the label names the group's number.
    QTest::newRow("envelope offsets") << QStringLiteral("tamrelo.dat") << offsets << ChangeRun([] {
        return EnvelopeSettingsFile::storeGroup(2, {1, 2, 3, 4});
    }) << "borítékméretek (2. boríték)";
}

void TestChangeHistory::undoGivesBackTheExactBytes()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, before);
    QFETCH(ChangeRun, change);
    QFETCH(QString, label);
    WorkDir dir({{file, before}});

    // The change must succeed and really alter the file, otherwise the undo below would prove
    // nothing.
    const std::optional<FileError> error = change();
    QVERIFY2(!error, qPrintable(error ? error->message() : QString()));
    const QByteArray changed = WorkDir::readFile(file);
    QVERIFY(changed != before);
    // The version is a plain copy, named with the time, the change and the file.
    QCOMPARE(versionFiles().size(), 1);
    // The version name ends with '_' followed by the data file's name.
    QVERIFY2(versionFiles().first().endsWith(u'_' + file), qPrintable(versionFiles().first()));
    QCOMPARE(WorkDir::readFile(HistoryFolder::defaultPath + u'/' + versionFiles().first()), before);

    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    QVERIFY(last);
    QCOMPARE(last->label, label);
    QCOMPARE(last->dataFile, file);
    // The undo writes the kept bytes back, fragment included. Since the only logged change is now
    // undone, nothing is left to undo.
    const ChangeHistory::Outcome outcome = ChangeHistory::undo(*last);
    QCOMPARE(outcome.problem, QString());
    QVERIFY(outcome.changed);
    QCOMPARE(WorkDir::readFile(file), before);
    QVERIFY(!ChangeHistory::lastChange());
    // What the undo replaced is kept too.
    QCOMPARE(versionFiles().size(), 2);
    // The undo's own version carries the undo's kind in its name, so it can be told apart from the
    // change it undoes.
    QVERIFY(versionFiles().last().contains("_visszavonas_"));
    QCOMPARE(WorkDir::readFile(HistoryFolder::defaultPath + u'/' + versionFiles().last()), changed);
}

void TestChangeHistory::severalStepsBackInOrder()
{
    WorkDir dir({{book, threeAndAFragment}, {"tamrelo.dat", QByteArray(24, '\0')}});
    // Holds the book before each of its three changes, oldest first: before the add, before the
    // overwrite and before the delete.
    QList<QByteArray> states{threeAndAFragment};
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Első"))));
    states.append(WorkDir::readFile(book));
    // The envelope change falls between two book changes and records no book state. Undoing it
    // must bring back the 24 zero bytes.
    QVERIFY(!EnvelopeSettingsFile::storeGroup(1, {5, 6, 7, 8}));
    QVERIFY(!AddressFile::overwriteRecord(book, 4, recordAt(4),
                                          AddressRecord::fromBytes(record("Második"))));
    states.append(WorkDir::readFile(book));
    QVERIFY(!AddressFile::deleteRecords(book, {{2, recordAt(2)}}));

    const QStringList expected{"törlés (Nagy Béla)", "módosítás (Első → Második)",
                               "borítékméretek (1. boríték)", "felvétel (Első)"};
    for (const QString &label : expected) {
        const std::optional<LoggedChange> last = ChangeHistory::lastChange();
        QVERIFY(last);
        QCOMPARE(last->label, label);
        QCOMPARE(ChangeHistory::undo(*last).problem, QString());
        // Each book undo takes the newest saved state from the back. The envelope undo leaves the
        // list alone, so three takes empty it.
        if (last->dataFile == book)
            QCOMPARE(WorkDir::readFile(book), states.takeLast());
        else
            QCOMPARE(WorkDir::readFile("tamrelo.dat"), QByteArray(24, '\0'));
    }
    QVERIFY(states.isEmpty());
    QVERIFY(!ChangeHistory::lastChange());

    // A change after undoes is the newest again, and an undo after it goes on from there.
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Harmadik"))));
    // After every undo, a new add is the newest change, and undoing it returns the book to where
    // the test began.
    QCOMPARE(ChangeHistory::lastChange()->label, "felvétel (Harmadik)");
    QCOMPARE(ChangeHistory::undo(*ChangeHistory::lastChange()).problem, QString());
    QCOMPARE(WorkDir::readFile(book), threeAndAFragment);
}

void TestChangeHistory::undoRefusedAfterAnOutsideChange()
{
    WorkDir dir({{book, threeAndAFragment}, {"tamrelo.dat", QByteArray(24, '\0')}});
    QVERIFY(!EnvelopeSettingsFile::storeGroup(1, {5, 6, 7, 8}));
    QVERIFY(!AddressFile::deleteRecords(book, {{1, recordAt(1)}}));
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Új"))));
    // Another program writes the same file, as a hand edit or a copied-back backup would.
    QCOMPARE(QProcess::execute("/bin/sh", {"-c", "printf 'x' >> cimz.dat"}), 0);
    const QByteArray edited = WorkDir::readFile(book);

    // The undo is refused with a message naming the file and the change, and the outside edit
    // stays in the file.
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    const ChangeHistory::Outcome outcome = ChangeHistory::undo(*last);
    QVERIFY(!outcome.changed);
    QVERIFY2(outcome.problem.startsWith("A(z) „cimz.dat” fájl a(z) „felvétel (Új)” változás óta "
                                        "a programon kívül is megváltozott"),
             qPrintable(outcome.problem));
    QCOMPARE(WorkDir::readFile(book), edited);
    // No earlier change of that file can be undone over the outside change; the other file's
    // can.
    QCOMPARE(ChangeHistory::lastChange()->label, "borítékméretek (1. boríték)");

    // A file put in its place (an editor's save) is an outside change too.
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Még egy"))));
    const QByteArray appended = WorkDir::readFile(book);
    // Removing the book and writing the same bytes anew makes it another file. Its content
    // matches, yet the undo is refused.
    QFile::remove(book);
    WorkDir::writeFile(book, appended);
    QVERIFY(!ChangeHistory::undo(*ChangeHistory::lastChange()).changed);
    QCOMPARE(WorkDir::readFile(book), appended);
}

void TestChangeHistory::undoRefusedWhenAnotherCopyChangedTheLog()
{
    WorkDir dir({{book, threeAndAFragment}});
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Első"))));
    // The entry as a menu would have shown it, copied before the next change is made.
    const LoggedChange shown = *ChangeHistory::lastChange();
    // Another copy adds its own change after the menu was read.
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Másik"))));
    const QByteArray now = WorkDir::readFile(book);

    // The copied entry is no longer the log's last, so the undo is refused and nothing is written.
    const ChangeHistory::Outcome outcome = ChangeHistory::undo(shown);
    QVERIFY(!outcome.changed);
    QVERIFY2(outcome.problem.contains("közben már nem az utolsó"), qPrintable(outcome.problem));
    QCOMPARE(WorkDir::readFile(book), now);
    QCOMPARE(ChangeHistory::lastChange()->label, "felvétel (Másik)");
}

void TestChangeHistory::restoreAndItsUndo()
{
    WorkDir dir({{book, threeAndAFragment}});
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Első"))));
    const QByteArray afterFirst = WorkDir::readFile(book);
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Második"))));
    const QByteArray afterSecond = WorkDir::readFile(book);

    // versions() lists the newest first. Each version holds the file before the labelled change,
    // so the newest one has the size of the book after the first add.
    const QList<ChangeHistory::Version> versions = ChangeHistory::versions();
    QCOMPARE(versions.size(), 2);
    QCOMPARE(versions[0].label, "felvétel (Második)");
    QCOMPARE(versions[0].size, afterFirst.size());
    QCOMPARE(versions[1].label, "felvétel (Első)");
    // The oldest version: the book before both adds.
    const ChangeHistory::Outcome restored = ChangeHistory::restore(versions[1].fileName);
    QCOMPARE(restored.problem, QString());
    QCOMPARE(WorkDir::readFile(book), threeAndAFragment);
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    QVERIFY(last->label.startsWith("visszaállítás ("));
    QCOMPARE(ChangeHistory::versions().size(), 3);

    // Undoing the restore brings back the book as it was just before it, after both adds.
    QCOMPARE(ChangeHistory::undo(*last).problem, QString());
    QCOMPARE(WorkDir::readFile(book), afterSecond);
    // And then the adds, one by one.
    QCOMPARE(ChangeHistory::undo(*ChangeHistory::lastChange()).problem, QString());
    QCOMPARE(WorkDir::readFile(book), afterFirst);

    // A name that leads out of the history folder is refused rather than read.
    QVERIFY(ChangeHistory::restore("../cimz.dat").problem.contains("nem a program"));
}

void TestChangeHistory::aVersionThatCannotBeKeptStopsTheChange()
{
    // A plain file sits where the history folder must be, so no version can be copied.
    WorkDir dir({{book, threeAndAFragment}, {HistoryFolder::defaultPath, "a file, no folder"}});
    const std::optional<FileError> error = AddressFile::deleteRecords(book, {{1, recordAt(1)}});
    // The error says the data file was left unchanged, and its message quotes the folder path.
    QVERIFY(error);
    QVERIFY(!error->changedFile());
    QVERIFY2(error->message().startsWith("A(z) „cimz.dat” fájl mostani tartalma nem menthető el "
                                         "a(z) „" +
                                         dir.path() +
                                         "/mentes” mappába korábbi változatként, "
                                         "ezért a program nem változtatta meg a "
                                         "fájlt.\nA rendszer válasza: "),
             qPrintable(error->message()));
    QCOMPARE(WorkDir::readFile(book), threeAndAFragment);
    // Appends and overwrites fail the same way, and the book ends exactly as it began.
    QVERIFY(AddressFile::append(book, AddressRecord::fromBytes(record("Új"))));
    QVERIFY(AddressFile::overwriteRecord(book, 1, recordAt(1), recordAt(2)));
    QCOMPARE(WorkDir::readFile(book), threeAndAFragment);
}

void TestChangeHistory::aLogThatCannotBeWrittenIsTold()
{
    WorkDir dir({{book, threeAndAFragment}});
    // A folder in place of the log file makes logging fail after the version has been kept.
    QDir().mkpath(HistoryFolder::defaultPath + u'/' + HistoryFolder::logName);
    const std::optional<FileError> error =
        AddressFile::append(book, AddressRecord::fromBytes(record("Új")));
    QVERIFY(error);
    // This time the data file was changed, and the error reports that.
    QVERIFY(error->changedFile());
    QVERIFY2(error->message().contains("„Korábbi változatok...”"), qPrintable(error->message()));
    // The append wrote over the 5-byte fragment: three whole records, 402 bytes, then the new one.
    QCOMPARE(WorkDir::readFile(book), threeAndAFragment.left(3 * 134) + record("Új"));
    // The version is there to restore by hand or from the list.
    QCOMPARE(ChangeHistory::versions().size(), 1);
}

void TestChangeHistory::aBrokenOrHostileLogIsNotFollowed()
{
    WorkDir dir({{book, threeAndAFragment}, {"secret.dat", "not the program's"}});
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Új"))));
    const QString logPath = HistoryFolder::defaultPath + u'/' + HistoryFolder::logName;
    const QByteArray goodLog = WorkDir::readFile(logPath);
    const QString version = ChangeHistory::lastChange()->version;
    // Each entry spoils the good log in one way: not JSON, the wrong shape, a version outside the
    // folder, a data file that is not the program's, a renamed key, or a log cut in half.
    const QList<QByteArray> hostile{
        "not json at all",
        "{\"version\": 1}",
        QByteArray(goodLog).replace(version.toUtf8(), "../secret.dat"),
        QByteArray(goodLog).replace("\"cimz.dat\"", "\"secret.dat\""),
        QByteArray(goodLog).replace("\"inode\"", "\"i\""),
        QByteArray(goodLog).left(goodLog.size() / 2),
    };
    // None of the spoiled logs may offer a change to undo.
    for (const QByteArray &log : hostile) {
        WorkDir::writeFile(logPath, log);
        QVERIFY2(!ChangeHistory::lastChange(), log.constData());
    }
    // Once restored, the good log is followed again, and the outside file was never touched.
    WorkDir::writeFile(logPath, goodLog);
    QVERIFY(ChangeHistory::lastChange());
    QCOMPARE(WorkDir::readFile("secret.dat"), "not the program's");
}

void TestChangeHistory::aLinkedLogIsNeverWrittenThrough()
{
    WorkDir dir({{book, threeAndAFragment}, {"sajat.json", "the user's own file"}});
    QDir().mkpath(HistoryFolder::defaultPath);
    // The log's path is a symbolic link to a file outside the history folder.
    QVERIFY(
        QFile::link("../sajat.json", HistoryFolder::defaultPath + u'/' + HistoryFolder::logName));
    const std::optional<FileError> error =
        AddressFile::append(book, AddressRecord::fromBytes(record("Új")));
    // The book change is still written and its version kept, but the linked file is left alone and
    // nothing is logged, so there is no change to undo.
    QVERIFY(error);
    QVERIFY(error->changedFile());
    QVERIFY2(error->message().contains("„valtozasok.json” egy másik fájlra mutató hivatkozás"),
             qPrintable(error->message()));
    QCOMPARE(WorkDir::readFile("sajat.json"), "the user's own file");
    QCOMPARE(WorkDir::readFile(book), threeAndAFragment.left(3 * 134) + record("Új"));
    QCOMPARE(ChangeHistory::versions().size(), 1);
    QVERIFY(!ChangeHistory::lastChange());
}

// A copy of the program killed while it copied a version left a hidden, unfinished copy; the
// next change removes it, and nothing else.
void TestChangeHistory::copiesCutShortAreCleanedUp()
{
    WorkDir dir({{book, threeAndAFragment}});
    QDir().mkpath(HistoryFolder::defaultPath);
    // An unfinished copy has the version name with a leading dot and a .part suffix.
    const QString leftover =
        u'.' + VersionName{QDateTime::currentDateTime(), Change::Kind::Add, book}.fileName() +
        QStringLiteral(".part");
    WorkDir::writeFile(HistoryFolder::defaultPath + u'/' + leftover, "half a copy");
    // This hidden .part file has no version name, so it must survive the cleanup.
    WorkDir::writeFile(HistoryFolder::defaultPath + "/.jegyzet.part", "the user's");
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Új"))));
    QVERIFY(!QFile::exists(HistoryFolder::defaultPath + u'/' + leftover));
    QVERIFY(QFile::exists(HistoryFolder::defaultPath + "/.jegyzet.part"));
    // The new version is whole under its own name, with no hidden copy beside it.
    QCOMPARE(versionFiles().size(), 1);
    // QDir::Hidden is needed to list dot files, so this check sees every leftover that remains.
    QCOMPARE(QDir(HistoryFolder::defaultPath).entryList({".*.part"}, QDir::Files | QDir::Hidden),
             QStringList{".jegyzet.part"});
}

void TestChangeHistory::aChangeIsLoggedBeforeItIsWritten()
{
    WorkDir dir({{book, threeAndAFragment}});
    // ChangeHistory::apply is driven directly here, on the book opened for exclusive access.
    RecordFile file(book, AddressRecord::size);
    QVERIFY(!file.open(RecordFile::Access::Exclusive));
    QByteArray logWhileWriting;
    // The write callback reads the log while it runs, so it sees what was logged before the file
    // was touched: the entry marked pending.
    QVERIFY(
        !ChangeHistory::apply(file, {Change::Kind::Add, "Új"}, ChangeHistory::Way::InPlace, [&] {
            logWhileWriting =
                WorkDir::readFile(HistoryFolder::defaultPath + u'/' + HistoryFolder::logName);
            return file.append(record("Új"));
        }));
    QVERIFY2(logWhileWriting.contains("\"pending\": true"), logWhileWriting.constData());
    // Once the write returns, the entry is completed and the pending mark is gone.
    QVERIFY(!WorkDir::readFile(HistoryFolder::defaultPath + u'/' + HistoryFolder::logName)
                 .contains("pending"));
}

// A copy of the program killed between a change's write and its log's completion: the next
// one finds the change pending and takes the file as it is for the state after it, or, where
// the file is still as the change found it, knows the change was never written.
void TestChangeHistory::aChangeCutOffFromItsLogIsSettled()
{
    WorkDir dir({{book, threeAndAFragment}});
    const QString logPath = HistoryFolder::defaultPath + u'/' + HistoryFolder::logName;
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Első"))));
    const QByteArray afterFirst = WorkDir::readFile(book);
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Második"))));
    // The second change as the kill left it: pending, with no state after it.
    ChangeLog log = ChangeLog::fromJson(WorkDir::readFile(logPath));
    // The last entry is marked pending and its state after the change dropped, just as the kill
    // left it.
    log.entries().last().pending = true;
    log.entries().last().after = {};
    WorkDir::writeFile(logPath, log.toJson());

    // The pending change is still offered, with the current file taken as its state after, and
    // undoing it gives the book after the first add.
    QCOMPARE(ChangeHistory::lastChange()->label, "felvétel (Második)");
    QCOMPARE(ChangeHistory::undo(*ChangeHistory::lastChange()).problem, QString());
    QCOMPARE(WorkDir::readFile(book), afterFirst);

    // A change that was logged but never reached the file is no change: the one before it is
    // the last again.
    log = ChangeLog::fromJson(WorkDir::readFile(logPath));
    const FileState now = FileState::ofPath(book);
    // A pending entry logged with the file's current state, reusing the first entry's version
    // name. The file never moved from that state, so the change counts as never written and is not
    // offered.
    log.entries().append(
        {log.entries().first().version, book, "felvétel (Harmadik)", now, {}, true, false, true});
    WorkDir::writeFile(logPath, log.toJson());
    QCOMPARE(ChangeHistory::lastChange()->label, "felvétel (Első)");
    QCOMPARE(ChangeHistory::undo(*ChangeHistory::lastChange()).problem, QString());
    QCOMPARE(WorkDir::readFile(book), threeAndAFragment);
}

void TestChangeHistory::undoAfterTheFolderIsMountedAnew_data()
{
    QTest::addColumn<bool>("deviceDiffers");
    QTest::addColumn<bool>("inodeDiffers");
    QTest::addColumn<bool>("undone");
    // A new device number alone, or a new device and inode together, still matches by size and
    // time. A new inode on the same device means another file, and the undo is refused.
    QTest::newRow("another device number (a network home)") << true << false << true;
    QTest::newRow("another device and inode number (a FAT stick)") << true << true << true;
    QTest::newRow("the same device, another file in its place") << false << true << false;
}

// Mounted anew, the folder's files get another device number (and on some file systems other
// inode numbers): the file as the change left it is still recognised by its size and time.
void TestChangeHistory::undoAfterTheFolderIsMountedAnew()
{
    QFETCH(bool, deviceDiffers);
    QFETCH(bool, inodeDiffers);
    QFETCH(bool, undone);
    WorkDir dir({{book, threeAndAFragment}});
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Új"))));
    const QString logPath = HistoryFolder::defaultPath + u'/' + HistoryFolder::logName;
    const FileState now = FileState::ofPath(book);
    QByteArray log = WorkDir::readFile(logPath);
    // The log stores device and inode as quoted decimal strings. Each replace swaps in another
    // number only where the book's current value appears.
    if (deviceDiffers)
        log.replace("\"device\": \"" + QByteArray::number(now.device) + '"',
                    "\"device\": \"4242\"");
    if (inodeDiffers)
        log.replace("\"inode\": \"" + QByteArray::number(now.inode) + '"', "\"inode\": \"4243\"");
    WorkDir::writeFile(logPath, log);
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    QVERIFY(last);
    const ChangeHistory::Outcome outcome = ChangeHistory::undo(*last);
    // The problem is empty exactly when the undo went through, and then the book is back to its
    // first bytes.
    QCOMPARE(outcome.problem.isEmpty(), undone);
    QCOMPARE(WorkDir::readFile(book) == threeAndAFragment, undone);
}

void TestChangeHistory::versionNamesAreReadAtTheirOffset_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("utc");
    // The name holds the local time with its UTC offset, so the moment is exact even in an hour
    // local time skips or repeats: 02:30 at +0100 is 01:30 UTC.
    QTest::newRow("in the hour the clock skips in spring (Budapest)")
        << "2026-03-29_02-30-00-000_+0100_felvetel_cimz.dat"
        << QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC);
    QTest::newRow("in the hour the clock repeats in autumn, the second time")
        << "2026-10-25_02-30-00-000_+0100_felvetel_cimz.dat"
        << QDateTime(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC);
    // 17:20:05.123 at -0500 is 22:20:05.123 UTC.
    QTest::newRow("west of Greenwich")
        << "2026-12-13_17-20-05-123_-0500_torles_cimz.dat"
        << QDateTime(QDate(2026, 12, 13), QTime(22, 20, 5, 123), Qt::UTC);
}

void TestChangeHistory::versionNamesAreReadAtTheirOffset()
{
    QFETCH(QString, name);
    QFETCH(QDateTime, utc);
    // TZ is set for this test, and the scope guard restores it, or unsets it if it was unset, on
    // any exit, a failed check included.
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "Europe/Budapest");
    const auto restoreZone =
        qScopeGuard([&] { zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone); });
    const std::optional<VersionName> parsed = VersionName::parse(name);
    QVERIFY(parsed);
    QCOMPARE(parsed->time.toUTC(), utc);
    // Writing the parsed name back must give the same text, offset included.
    QCOMPARE(parsed->fileName(), name);
}

void TestChangeHistory::keepingRule_data()
{
    // The versions, and the names the log holds in the order they were made (none: by time).
    QTest::addColumn<QList<KeepingRule::Version>>("versions");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("doomed");
    const QDateTime now = QDateTime::currentDateTime();
    // The file name comes from the VersionName itself, so a version's name and time always agree.
    const auto version = [](const QDateTime &time, qint64 size, const QString &file = "cimz.dat",
                            Change::Kind kind = Change::Kind::Add) {
        const VersionName name{time, kind, file};
        return KeepingRule::Version{name.fileName(), name, size};
    };
    const auto namesOf = [](const QList<KeepingRule::Version> &versions) {
        QStringList names;
        for (const KeepingRule::Version &version : versions)
            names.append(version.fileName);
        return names;
    };
    // 1024 * 1024 bytes, the unit of the size bound.
    constexpr qint64 megabyte = 1024 * 1024;

    // Sixty versions a second apart. With no log order they are ordered by time, and the ten
    // oldest, at indexes 59 down to 50, go.
    QList<KeepingRule::Version> sixtyToday;
    for (int i = 0; i < 60; ++i)
        sixtyToday.append(version(now.addSecs(-i), 10));
    QStringList tenOldest;
    for (int i = 59; i >= 50; --i)
        tenOldest.append(sixtyToday[i].fileName);
    QTest::newRow("by count: the 50 newest stay") << sixtyToday << QStringList() << tenOldest;

    // 50 today, then one a day for 40 days, two on the 10th day back and one of another file.
    QList<KeepingRule::Version> daily = sixtyToday.first(50);
    // The 50 newest stay by count. Past them, one version per day and per data file is kept until
    // daysKept days back. The older book version of day 10 goes, but the other file's version that
    // day stays.
    QStringList beyond;
    for (int day = 1; day <= 40; ++day) {
        daily.append(version(now.addDays(-day), 10));
        if (day >= KeepingRule::daysKept)
            beyond.prepend(daily.last().fileName);
    }
    daily.append(version(now.addDays(-10).addSecs(-60), 10));
    daily.append(version(now.addDays(-10).addSecs(-120), 10, "felad.dat"));
    QTest::newRow("by age: one a day for 30 days (today too), per file")
        << daily << QStringList() << beyond + QStringList{daily[daily.size() - 2].fileName};

    // Adding sizes from the newest, 30, 60 and 90 MB fit under 100 MB. The fourth version makes
    // 120 MB, so it and everything older go, the 1-byte version too.
    QTest::newRow("by size: at most 100 MB, the oldest go first")
        << QList<KeepingRule::Version>{version(now.addSecs(-1), 30 * megabyte),
                                       version(now.addSecs(-2), 30 * megabyte),
                                       version(now.addSecs(-3), 30 * megabyte),
                                       version(now.addSecs(-4), 30 * megabyte),
                                       version(now.addSecs(-5), 1)}
        << QStringList()
        << QStringList{version(now.addSecs(-5), 1).fileName,
                       version(now.addSecs(-4), 30 * megabyte).fileName};
    // The 150 MB newest version stays although it is over the bound on its own, and the older
    // version goes.
    QTest::newRow("the newest stays, however large")
        << QList<KeepingRule::Version>{version(now.addSecs(-1), 150 * megabyte),
                                       version(now.addSecs(-2), 1)}
        << QStringList() << QStringList{version(now.addSecs(-2), 1).fileName};

    // Thirty made, then the clock went back a day, thirty more: the first ten made go.
    QList<KeepingRule::Version> clockBack;
    // The first thirty versions are an hour back and the next thirty a day back. The log gives the
    // making order, so the first ten made go even though they have later times.
    for (int i = 0; i < 30; ++i)
        clockBack.append(version(now.addSecs(-3600 + i), 10));
    for (int i = 0; i < 30; ++i)
        clockBack.append(version(now.addDays(-1).addSecs(i), 10));
    QTest::newRow("the clock went back: the order of making counts")
        << clockBack << namesOf(clockBack) << namesOf(clockBack.first(10));

    // Fifty changes, then twenty-five undos walking back through them: all stay.
    QList<KeepingRule::Version> undos;
    // 50 adds then 25 undos, 75 versions, and none is pruned although the count is over 50.
    for (int i = 0; i < 75; ++i)
        undos.append(version(now.addSecs(-100 + i), 10, "cimz.dat",
                             i < 50 ? Change::Kind::Add : Change::Kind::Undo));
    QTest::newRow("undos never crowd out the changes they walk back through")
        << undos << namesOf(undos) << QStringList();
}

void TestChangeHistory::keepingRule()
{
    QFETCH(QList<KeepingRule::Version>, versions);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, doomed);
    // newestFirst orders by the log where it is given and by time otherwise. toDelete then applies
    // the rules at the current time.
    QCOMPARE(KeepingRule::toDelete(KeepingRule::newestFirst(versions, logged),
                                   QDateTime::currentDateTime()),
             doomed);
}

void TestChangeHistory::pruningInTheFolder()
{
    WorkDir dir({{book, threeAndAFragment}});
    const QDateTime now = QDateTime::currentDateTime();
    // 55 fake versions a minute or more back, plus one 40 days and one 20 days back. With the
    // version the append keeps, the newest 50 stay by count, the 20-day one stays by day, and the
    // 40-day one goes.
    for (int i = 1; i <= 55; ++i)
        fakeVersion(now.addSecs(-60 - i));
    fakeVersion(now.addDays(-40));
    fakeVersion(now.addDays(-20));
    // Other files in the folder are the user's: never touched.
    WorkDir::writeFile(HistoryFolder::defaultPath + "/megjegyzés.txt", "mine");
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Új"))));

    const QStringList files = versionFiles();
    // The newest 50 (the one just kept among them) and the newest of the 20th day back.
    QCOMPARE(files.size(), 51);
    QVERIFY(QFile::exists(HistoryFolder::defaultPath + "/megjegyzés.txt"));
    QVERIFY(files.contains(VersionName{now.addDays(-20), Change::Kind::Add, book}.fileName()));
    QVERIFY(!files.contains(VersionName{now.addDays(-40), Change::Kind::Add, book}.fileName()));

    // A version larger than the bound goes with those older than it; the newer ones stay.
    fakeVersion(now.addSecs(-30), 101 * 1024 * 1024);
    // The 101 MB fake at 30 seconds back is newer than every other fake. After this append it and
    // all older versions go, which leaves the two real ones, and the newest change still undoes.
    QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record("Még egy"))));
    QCOMPARE(ChangeHistory::versions().size(), 2);
    QCOMPARE(ChangeHistory::lastChange()->label, "felvétel (Még egy)");
    QCOMPARE(ChangeHistory::undo(*ChangeHistory::lastChange()).problem, QString());
}

// Each undo keeps a version of its own: forty of them in a row still walk back through the
// changes they undo, past the newest fifty versions.
void TestChangeHistory::manyUndosInARowAllGoBack()
{
    WorkDir dir({{book, {}}});
    // After the loop and removeLast, the list holds the book before each add: the empty start,
    // then the state after each of adds 1 to 54.
    QList<QByteArray> states{{}};
    for (int i = 1; i <= 55; ++i) {
        QVERIFY(!AddressFile::append(book, AddressRecord::fromBytes(record(QString::number(i)))));
        states.append(WorkDir::readFile(book));
    }
    states.removeLast();
    // Forty undos, from add 55 down to add 16, each restoring the state before its add, although
    // the versions, undos' own included, far exceed the fifty kept by count.
    for (int i = 55; i > 15; --i) {
        const std::optional<LoggedChange> last = ChangeHistory::lastChange();
        QVERIFY2(last, qPrintable(QString::number(i)));
        QCOMPARE(last->label, QStringLiteral("felvétel (%1)").arg(i));
        QCOMPARE(ChangeHistory::undo(*last).problem, QString());
        QCOMPARE(WorkDir::readFile(book), states.takeLast());
    }
}

QTEST_GUILESS_MAIN(TestChangeHistory)
#include "test_changehistory.moc"
