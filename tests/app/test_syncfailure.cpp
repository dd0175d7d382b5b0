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

bool inHistory(int fd)
{
    char path[4096] = {};
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), path, sizeof path - 1);
    return length > 0 && QByteArray(path, length).contains("/mentes");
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

// A change that reached the file but could not be confirmed on disk is told as such, and the
// lists show the file as it is; one that was taken back says the file did not change.
class TestSyncFailure : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void outcomes_data();
    void outcomes();
    void aChangeTakenBackLeavesTheUndoBeforeIt();
};

void TestSyncFailure::cleanup()
{
    failDataSync = false;
    failFolderSync = false;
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

QTEST_MAIN(TestSyncFailure)
#include "test_syncfailure.moc"
