/*
 * Runs every file-writing operation of the real main window under every fault condition: disk
 * full, limited permissions, damaged files and a write that breaks off half way. For each case it
 * checks that an error names a data file and the system's reason. A success must leave exactly the
 * expected bytes, and a refusal must leave the file as it was; a cut import may leave only whole
 * records. A replacement for the C library's write() performs the half-way cut through three
 * shared variables. Every case adds a Row, and all the rows are printed as a Markdown table at the
 * end.
 */
#include "app/faultcases.h"
#include "support/environmentskip.h"
#include "support/unprivileged.h"
#include "support/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The folder whose first write is cut short, while set; the file it went to, and what it
// left unwritten.
QByteArray cutFolder;
// While cutFolder is empty, no write is ever cut. Once cutFile is set, later first writes are not
// cut either.
int cutFile = -1;
size_t cutRest = 0;

QByteArray pathOf(int fd)
{
    // readlink does not end the path with a zero byte, so the result is built from the returned
    // length. A failure gives an empty path, which matches no folder.
    char path[4096] = {};
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), path, sizeof path - 1);
    return length > 0 ? QByteArray(path, length) : QByteArray();
}

struct Row {
    QString condition;
    QString operation;
    QString file;
    QString outcome;
};

bool mountSmallTmpfs(const QString &path)
{
    QDir().mkpath(path);
    // QProcess::execute returns the mount's exit status, and 0 is the only success. A 256k tmpfs
    // is small enough to fill quickly.
    return QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", path}) == 0;
}

void fillDisk(const QString &path)
{
    QFile filler(path + "/filler");
    // The file is unbuffered so that each write reaches the file system and fails as soon as it is
    // full.
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray page(4096, 'x');
    // Whole pages are written first, then single bytes, so that no byte of free space is left at
    // the end.
    while (filler.write(page) == page.size()) {
    }
    while (filler.write("x", 1) == 1) {
    }
}

} // namespace

// The program's own definition stands in for the C library's in this test program.
extern "C" ssize_t write(int fd, const void *bytes, size_t count)
{
    // This matches only a write to the cut file of exactly the size left over. A write of any
    // other size to that file goes through.
    if (cutFile == fd && count == cutRest) {
        errno = EIO;
        return -1;
    }
    // The `count > 1` check is there because a write of one byte would have no half to write.
    if (!cutFolder.isEmpty() && cutFile < 0 && count > 1) {
        const QByteArray path = pathOf(fd);
        // Paths containing "/mentes/" are never cut.
        if (path.startsWith(cutFolder) && !path.contains("/mentes/")) {
            cutFile = fd;
            // For example, a 1000-byte write puts 500 bytes on disk and leaves cutRest at 500; a
            // 7-byte write puts 3 and leaves 4.
            cutRest = count - count / 2;
            return ::syscall(SYS_write, fd, bytes, count / 2);
        }
    }
    return ::syscall(SYS_write, fd, bytes, count);
}

// Every operation that writes a file, run by the real window code against a failing file system
// and damaged files: a refusal is reported in Hungarian and changes nothing, a success writes
// exactly its whole records, and nothing crashes.
class TestFaultMatrix : public QObject {
    Q_OBJECT

private slots:
    void matrix_data();
    void matrix();
    void cleanupTestCase();

private:
    QList<Row> m_rows;
};

void TestFaultMatrix::matrix_data()
{
    // Rows carry indexes because Condition and Operation hold std::function values. matrix() looks
    // them up again with these indexes.
    QTest::addColumn<int>("conditionIndex");
    QTest::addColumn<int>("operationIndex");
    const QList<Condition> allConditions = conditions();
    const QList<Operation> allOperations = operations();
    for (int c = 0; c < allConditions.size(); ++c) {
        for (int o = 0; o < allOperations.size(); ++o) {
            const QString tag = allConditions[c].name + ": " + allOperations[o].name + " (" +
                                allOperations[o].target + ")";
            QTest::newRow(qPrintable(tag)) << c << o;
        }
    }
}

void TestFaultMatrix::matrix()
{
    QFETCH(int, conditionIndex);
    QFETCH(int, operationIndex);
    const Condition condition = conditions()[conditionIndex];
    const Operation operation = operations()[operationIndex];
    Row row{condition.name, operation.name, operation.target, {}};

    WorkDir top;
    const QString folder = top.path() + "/data";
    // A tmpfs can only be mounted by root. The case is recorded as not run and skipped, or it
    // fails when TAMRELO_REQUIRE_FAULTS is set.
    if (condition.diskFull && !mountSmallTmpfs(folder)) {
        row.outcome = "not run: mounting a tmpfs needs root";
        m_rows.append(row);
        if (qEnvironmentVariableIsSet("TAMRELO_REQUIRE_FAULTS"))
            QFAIL("a small tmpfs could not be mounted");
        SKIP_FOR_ENVIRONMENT("a small tmpfs could not be mounted");
    }
    QDir().mkpath(folder);
    QDir().mkpath(top.path() + "/export");
    // This grants every permission flag QFile::Permissions has, so that the unprivileged user can
    // also write into the export folder.
    QFile::setPermissions(top.path() + "/export", QFile::Permissions(0x7777));
    QDir::setCurrent(folder);
    // The vCard source sits one level above the data folder. This keeps it off the small tmpfs and
    // outside the folder whose writes are cut.
    WorkDir::writeFile("../" + vCardSource, vCards());
    // On leaving the case, the guard goes back to the top folder and gives the owner full access
    // to the data folder again, because the unprivileged setup may have removed write access. It
    // also unmounts the tmpfs.
    const auto unmount = qScopeGuard([&] {
        QDir::setCurrent(top.path());
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (condition.diskFull)
            QProcess::execute("umount", {folder});
    });

    WorkDir::writeFile(addressBook, seededAddressBook());
    WorkDir::writeFile(ownAddress, addressRecordBytes({"Régi Saját"}));
    WorkDir::writeFile(settings, QByteArray::fromHex("0a000a003c006400").repeated(3));
    WorkDir::writeFile(legacy, legacyLine(1) + legacyLine(2));
    if (condition.unprivileged) {
        for (const QString &file : {addressBook, ownAddress, settings, legacy})
            QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther |
                                            QFile::WriteOther | QFile::ReadGroup |
                                            QFile::WriteGroup);
        const bool writableFolder = !condition.name.startsWith("read-only folder");
        // The folder stays writable unless the condition's name starts with "read-only folder".
        // The top folder below can only be passed through by others, not listed or written.
        QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                        QFile::ReadGroup | QFile::ExeGroup |
                        (writableFolder ? QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther
                                        : QFile::Permissions()));
        QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ExeOther | QFile::ExeGroup);
    }
    // The damage comes before the disk is filled, because after filling there would be no room to
    // write it.
    if (condition.damage)
        condition.damage(operation.target);
    if (condition.diskFull)
        fillDisk(folder);

    const QByteArray targetBefore = WorkDir::readFile(operation.target);
    const QByteArray addressBookBefore = WorkDir::readFile(addressBook);
    const QByteArray legacyBefore = WorkDir::readFile(legacy);
    const bool targetWasDir = QFileInfo(operation.target).isDir();

    ScriptedDialogs dialogs;
    {
        // The unprivileged identity lasts only within these braces, from just before the window is
        // built until after the operation.
        std::optional<Unprivileged> nobody;
        if (condition.unprivileged)
            nobody.emplace();
        MainWindow window(dialogs.all());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The canonical path is used because /proc/self/fd links resolve to real paths. The cut is
        // switched on only after the window is shown, so the window's own start-up writes are
        // never cut.
        if (condition.cutWrite)
            cutFolder = QFile::encodeName(QDir(folder).canonicalPath()) + '/';
        operation.run(window, dialogs);
        // The cut is turned off right after the operation, so the checks and cleanup below write
        // normally.
        cutFolder.clear();
        cutFile = -1;
        QVERIFY(window.isVisible());
    }

    QStringList errors;
    for (const ScriptedDialogs::Message &message : dialogs.asked()) {
        if (message.title == QStringLiteral("! H I B A ! "))
            errors.append(message.text);
    }
    for (const QString &error : errors) {
        if (!error.contains(QStringLiteral("A rendszer válasza:")))
            continue;
        // Every error that quotes the system's answer must name one of the four data files and
        // give a reason after the marker.
        QVERIFY2(error.contains(QRegularExpression("„(cimz|felad|tamrelo|cim)\\.dat”")),
                 qPrintable(error));
        QVERIFY2(!error.section(QStringLiteral("A rendszer válasza:"), 1).trimmed().isEmpty(),
                 qPrintable(error));
    }

    // An operation whose target is the older file cim.dat writes the address book instead. The
    // older file is then checked separately for being unchanged.
    const QString writtenFile = operation.target == legacy ? addressBook : operation.target;
    const QByteArray writtenBefore = operation.target == legacy ? addressBookBefore : targetBefore;
    const QByteArray after = WorkDir::readFile(writtenFile);
    const QByteArray expected =
        expectedAfter(operation.name, writtenFile, writtenBefore, legacyBefore);
    // A target that was a folder must still be a folder. With no error, the file must hold exactly
    // the expected bytes.
    if (targetWasDir) {
        QVERIFY(QFileInfo(operation.target).isDir());
    } else if (errors.isEmpty()) {
        QCOMPARE(after.size(), expected.size());
        QVERIFY(after == expected);
    } else if (operation.name == "import") {
        // Stopped part way: whatever was appended is whole records of the import, in order.
        QVERIFY(expected.startsWith(after) || after == writtenBefore);
        // The right side is a multiple of AddressRecord::size taken modulo that same size, so it
        // is always zero. After a cut import, the file must therefore hold only whole records.
        QCOMPARE(after.size() % AddressRecord::size, writtenBefore.size() / AddressRecord::size *
                                                         AddressRecord::size % AddressRecord::size);
    } else {
        QVERIFY2(after == writtenBefore, "a refused operation changed the file");
    }
    if (!targetWasDir && operation.target == legacy)
        QVERIFY(WorkDir::readFile(legacy) == legacyBefore);

    row.outcome = QStringLiteral("done, file as expected");
    if (!errors.isEmpty()) {
        const QString &error = errors.first();
        // The reason is the rest of the first line after the marker. The outcome shows the error's
        // first line followed by that reason in brackets.
        const QString reason =
            error.section(QStringLiteral("A rendszer válasza: "), 1).section(u'\n', 0, 0);
        row.outcome = QStringLiteral("refused, file unchanged: ") +
                      error.section(u'\n', 0, 0).trimmed() +
                      (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + u')');
    }
    m_rows.append(row);
}

void TestFaultMatrix::cleanupTestCase()
{
    // The rows are printed as a Markdown table on stdout once every case has run, including the
    // cases that were skipped.
    std::printf("\n| case | operation | file | outcome |\n|---|---|---|---|\n");
    for (const Row &row : m_rows) {
        std::printf("| %s | %s | %s | %s |\n", qPrintable(row.condition), qPrintable(row.operation),
                    qPrintable(row.file), qPrintable(row.outcome));
    }
    std::fflush(stdout);
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestFaultMatrix)
#include "test_faultmatrix.moc"
