#include "addressbook/recipientfixture.h"
#include "history/changehistory.h"

#include <QFile>
#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

using Answer = MessageBoxes::Answer;

namespace {

// Which of the system's syncs fail, with EIO, as a dying disk or a lost network share makes them:
// those of the data files and their folder, not those of the history folder, which keeps the
// version before the change.
bool failDataSync = false;
bool failFolderSync = false;
// A write of a whole record to the address book stops half way with EIO; so does every later
// write to it when the disk keeps failing, or none when it recovers.
bool cutRecordWrite = false;
bool keepFailingWrites = false;
bool writeWasCut = false;
// Writes of the history log find the disk full.
bool failLogWrites = false;

QByteArray pathOf(int fd)
{
    char path[4096] = {};
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), path, sizeof path - 1);
    return length > 0 ? QByteArray(path, length) : QByteArray();
}

bool inHistory(int fd)
{
    return pathOf(fd).contains("/mentes");
}

int failOr(bool fail, long call, int fd)
{
    if (fail && !inHistory(fd)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(call, fd));
}

} // namespace

// The program's own definitions stand in for the C library's in this test program.
extern "C" int fdatasync(int fd)
{
    return failOr(failDataSync, SYS_fdatasync, fd);
}

extern "C" int fsync(int fd)
{
    return failOr(failFolderSync, SYS_fsync, fd);
}

extern "C" ssize_t write(int fd, const void *bytes, size_t count)
{
    const auto realWrite = [&](size_t n) {
        return ::syscall(SYS_write, fd, bytes, n);
    };
    // The log is written through an unnamed temporary file in the folder; the version is
    // copied by the kernel, with no write.
    if (failLogWrites && pathOf(fd).contains("/mentes/")) {
        errno = ENOSPC;
        return -1;
    }
    if (!cutRecordWrite || !pathOf(fd).endsWith("/cimz.dat"))
        return realWrite(count);
    if (writeWasCut && keepFailingWrites) {
        errno = EIO;
        return -1;
    }
    if (!writeWasCut && count == AddressRecord::size) {
        writeWasCut = true;
        return realWrite(count / 2);
    }
    if (writeWasCut && count == AddressRecord::size / 2) {
        // The rest of the cut write.
        errno = EIO;
        return -1;
    }
    return realWrite(count);
}

// A change that reached the file but could not be confirmed on disk is told as such, and the
// lists show the file as it is; one that was taken back says the file did not change.
class TestSyncFailure : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void outcomes_data();
    void outcomes();
    void aChangeTakenBackLeavesTheUndoBeforeIt();
    void anAddThatReachedTheFileShowsAsDone_data();
    void anAddThatReachedTheFileShowsAsDone();
    void aWriteCutShortIsTakenBackOrTold_data();
    void aWriteCutShortIsTakenBackOrTold();
};

void TestSyncFailure::cleanup()
{
    failDataSync = false;
    failFolderSync = false;
    cutRecordWrite = false;
    keepFailingWrites = false;
    writeWasCut = false;
    failLogWrites = false;
}

void TestSyncFailure::outcomes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("dataSyncFails");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("listed");
    const QString unconfirmed = QStringLiteral("A(z) „cimz.dat” fájl megváltozott, de nem biztos, "
                                               "hogy a változás a lemezre is került.\n"
                                               "A rendszer válasza: %1\nA lista újra elkészült.")
                                    .arg(qt_error_string(EIO));
    QTest::newRow("modify written in place")
        << "cmd_cmodosit" << true << unconfirmed
        << recordBytes("Kiss", "Pécs") + recordBytes("Új Név", "Pécs") +
               recordBytes("kovács", "Szeged")
        << QStringList{"Kiss/1", "kovács/3", "Új Név/2"};
    QTest::newRow("delete renamed into place")
        << "deleteAction" << false << unconfirmed
        << recordBytes("Kiss", "Pécs") + recordBytes("kovács", "Szeged")
        << QStringList{"Kiss/1", "kovács/2"};
    QTest::newRow("add, taken back")
        << "cmdCimzettFelvesz" << true
        << QStringLiteral("A(z) „cimz.dat” fájlba nem sikerült írni, a fájl nem változott.\n"
                          "A rendszer válasza: %1")
               .arg(qt_error_string(EIO))
        << recordBytes("Kiss", "Pécs") + recordBytes("Kovács", "Győr") +
               recordBytes("kovács", "Szeged")
        << QStringList{"Kiss/1", "Kovács/2", "kovács/3"};
}

void TestSyncFailure::outcomes()
{
    QFETCH(QString, command);
    QFETCH(bool, dataSyncFails);
    QFETCH(QString, message);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, listed);
    const QByteArray before = recordBytes("Kiss", "Pécs") + recordBytes("Kovács", "Győr") +
                              recordBytes("kovács", "Szeged");
    Fixture f(before);
    f.run("cmd_cimzett_keres");
    f.clickLine("List2", 1);
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    f.box("Text6")->setText(QStringLiteral("Új Név"));
    f.box("Text8")->setText(QStringLiteral("Pécs"));
    f.box("Text9")->setText(QStringLiteral("Fő utca 1."));
    f.box("Text7")->setText(QStringLiteral("II. em."));
    failDataSync = dataSyncFails;
    failFolderSync = !dataSyncFails;
    f.dialogs.answer({Answer::Yes});
    f.run(command);
    cleanup();

    QCOMPARE(f.dialogs.asked().size(), 2);
    QCOMPARE(f.dialogs.asked()[1].text, message);
    QCOMPARE(WorkDir::readFile("cimz.dat"), after);
    QCOMPARE(namesOf(f.recipientList()->rows()), listed);

    // A change that reached the file can be undone; one taken back left no version behind.
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    QCOMPARE(last.has_value(), after != before);
    QCOMPARE(ChangeHistory::versions().isEmpty(), after == before);
    if (last) {
        QCOMPARE(ChangeHistory::undo(*last).problem, QString());
        QCOMPARE(WorkDir::readFile("cimz.dat"), before);
    }
}

void TestSyncFailure::aChangeTakenBackLeavesTheUndoBeforeIt()
{
    Fixture f;
    f.setRecipientBoxes({"Első", "", "Eger"});
    f.dialogs.answer({Answer::Yes});
    f.run("cmdCimzettFelvesz");
    f.setRecipientBoxes({"Második", "", "Eger"});
    failDataSync = true;
    f.dialogs.answer({Answer::Yes});
    f.run("cmdCimzettFelvesz");
    cleanup();
    QVERIFY(f.dialogs.asked().last().text.contains("nem változott"));

    // The file is as the first add left it, to its time: that add can still be undone.
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    QCOMPARE(last->label, "felvétel (Első)");
    QCOMPARE(ChangeHistory::undo(*last).problem, QString());
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsKissKovacs);
}

void TestSyncFailure::anAddThatReachedTheFileShowsAsDone_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("dataFile");
    QTest::newRow("a recipient") << "cmdCimzettFelvesz" << recipientBoxNames << "cimz.dat";
    QTest::newRow("the own address")
        << "cmdSajatFelvesz" << QStringList{"Text1", "Text2", "Text3", "Text4"} << "felad.dat";
}

// On a nearly full disk the change is written and its version kept, but the log is not: the
// message says so, and the window shows the add as done, so that it is not made twice.
void TestSyncFailure::anAddThatReachedTheFileShowsAsDone()
{
    QFETCH(QString, command);
    QFETCH(QStringList, boxes);
    QFETCH(QString, dataFile);
    Fixture f;
    f.setTexts(boxes, {"Új Név", "", "Eger", "Fő utca 1."});
    failLogWrites = true;
    f.dialogs.answer({Answer::Yes});
    f.run(command);
    cleanup();
    QCOMPARE(f.dialogs.asked().size(), 2);
    QVERIFY2(f.dialogs.asked()[1].text.startsWith(
                 QStringLiteral("A(z) „%1” fájl megváltozott, és a korábbi tartalma megvan")
                     .arg(dataFile)),
             qPrintable(f.dialogs.asked()[1].text));
    QVERIFY(WorkDir::readFile(dataFile).contains("j N"));
    QCOMPARE(f.texts(boxes), QStringList(boxes.size(), QString()));
}

void TestSyncFailure::aWriteCutShortIsTakenBackOrTold_data()
{
    QTest::addColumn<bool>("diskKeepsFailing");
    QTest::newRow("the disk recovers: the old bytes are written back") << false;
    QTest::newRow("the disk keeps failing: the file may have changed") << true;
}

// A modify whose record is written half way: the record is never left half new, half old
// without a word, and the way back stays.
void TestSyncFailure::aWriteCutShortIsTakenBackOrTold()
{
    QFETCH(bool, diskKeepsFailing);
    const QByteArray before = recordBytes("Kiss", "Pécs") + recordBytes("Kovács", "Győr");
    Fixture f(before);
    f.run("cmd_cimzett_keres");
    f.clickLine("List2", 1);
    f.box("Text6")->setText(QStringLiteral("Új Név"));
    cutRecordWrite = true;
    keepFailingWrites = diskKeepsFailing;
    f.dialogs.answer({Answer::Yes});
    f.run("cmd_cmodosit");
    const bool cut = writeWasCut;
    cleanup();
    QVERIFY(cut);

    QCOMPARE(f.dialogs.asked().size(), 2);
    const QString told = f.dialogs.asked()[1].text;
    const std::optional<LoggedChange> last = ChangeHistory::lastChange();
    if (!diskKeepsFailing) {
        QVERIFY2(told.startsWith(QStringLiteral("A(z) „cimz.dat” fájlba nem sikerült írni, a fájl "
                                                "nem változott.")),
                 qPrintable(told));
        QCOMPARE(WorkDir::readFile("cimz.dat"), before);
        QVERIFY(!last);
        QVERIFY(ChangeHistory::versions().isEmpty());
        return;
    }
    QVERIFY2(told.startsWith(QStringLiteral("A(z) „cimz.dat” fájlba nem sikerült végig írni")),
             qPrintable(told));
    QVERIFY(told.contains(QStringLiteral("megváltozhatott")));
    QVERIFY(WorkDir::readFile("cimz.dat") != before);
    // The boxes keep what was typed; the version and the log entry stay, and undo gives back
    // the exact bytes.
    QCOMPARE(f.box("Text6")->text(), QStringLiteral("Új Név"));
    QVERIFY(last);
    QCOMPARE(ChangeHistory::undo(*last).problem, QString());
    QCOMPARE(WorkDir::readFile("cimz.dat"), before);
}

QTEST_MAIN(TestSyncFailure)
#include "test_syncfailure.moc"
