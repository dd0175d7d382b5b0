/*
 * Carries out each change of a data file through run. Run records the file's state, keeps a
 * version of the content, logs the change as pending, and then runs the write. If the write surely
 * left the file untouched, the version and the log entry are taken back. Otherwise the state after
 * the write is recorded and the log is saved, which prunes old versions. Undo and restore build on
 * run with a whole-file replace, once they have checked under locks that the file and the log
 * still agree with what was shown.
 */
#include "history/changehistory.h"

#include "files/datafiles.h"
#include "files/recordfile.h"
#include "history/historyfolder.h"

#include <QFileInfo>
#include <algorithm>
#include <sys/stat.h>

namespace ChangeHistory {

namespace {

using AmendLog = std::function<void(ChangeLog &log, const FileState &after)>;

// A failed write that left the content as it was gets the file's time back too, so that the
// change before it can still be undone.
void giveBackTime(HistoryFolder &folder, RecordFile &file, const QString &version,
                  const FileState &before)
{
    // Only a file of the same size can still hold the kept content; the byte comparison below
    // confirms it before the time is reset.
    if (FileState::ofHandle(file.handle()).size != before.size)
        return;
    const FileResult<QByteArray> kept = folder.readVersion(version);
    const FileResult<QByteArray> now = file.readAll();
    if (!kept || !now || *kept != *now)
        return;
    // The first timespec leaves the access time alone; the second sets the modification time to
    // the recorded one, split into seconds and nanoseconds: 5'000'000'123 ns gives 5 s and 123 ns.
    const timespec times[2] = {{0, UTIME_OMIT},
                               {static_cast<time_t>(before.modifiedNs / 1'000'000'000),
                                static_cast<long>(before.modifiedNs % 1'000'000'000)}};
    ::futimens(file.handle(), times);
}

std::optional<FileError> run(HistoryFolder &folder, RecordFile &file, const Change &change, Way way,
                             const Write &write, const AmendLog &amend)
{
    const FileState before = FileState::ofHandle(file.handle());
    // With Way::Replace, keep may give the open file a second name instead of copying it, since
    // the replace puts a new file under the name and leaves that old file's content as it is.
    const FileResult<QString> version = folder.keep(file, change.kind, way == Way::Replace);
    if (!version)
        return version.error();
    // Logged before it is written, so that a copy of the program stopped in between leaves a
    // change the next one completes, not one it takes for another program's.
    ChangeLog log = folder.readLog();
    // The fields in order: version, bare data file name, label, state before, an empty after,
    // undoable unless this is an undo, not undone, and pending.
    log.entries().append({*version,
                          QFileInfo(file.fileName()).fileName(),
                          change.label(),
                          before,
                          {},
                          change.kind != Change::Kind::Undo,
                          false,
                          true});
    // True when the pending entry reached the log; a failure here does not stop the write, and the
    // change is then logged only by saveLog.
    const bool loggedPending = !folder.writeLog(log);
    const std::optional<FileError> error = write();
    // Only an error that surely left the file unchanged takes the bookkeeping back: the entry
    // goes, the log is rewritten only if the pending entry had reached it, and the version is
    // deleted.
    if (error && !error->mayHaveChangedFile()) {
        if (way == Way::InPlace)
            giveBackTime(folder, file, *version, before);
        log.entries().removeLast();
        if (loggedPending)
            folder.writeLog(log);
        folder.discard(*version);
        return error;
    }
    // After an in-place write the open handle is still the file; after a replace the name points
    // at a new file, so its state is taken by path.
    const FileState after = way == Way::InPlace ? FileState::ofHandle(file.handle())
                                                : FileState::ofPath(file.fileName());
    // amend sees the log before the new entry is completed; the new entry's after and pending are
    // set just below in any case.
    if (amend)
        amend(log, after);
    log.entries().last().after = after;
    log.entries().last().pending = false;
    // saveLog prunes versions by the keeping rule, sparing this change's own, and writes the log.
    // A write error that may have changed the file is still logged, and it is returned ahead of
    // any log error.
    const std::optional<FileError> logError = folder.saveLog(std::move(log), *version);
    return error ? error : logError;
}

// An error's changedFile tells whether the file may have changed anyway, so that what shows it is
// made again then too.
Outcome outcomeOf(const std::optional<FileError> &error)
{
    if (!error)
        return {true, {}};
    return {error->changedFile(), error->message()};
}

QString changedSince(const LoggedChange &change)
{
    return QStringLiteral("A(z) „%1” fájl a(z) „%2” változás óta a programon kívül is "
                          "megváltozott (egy másik program, egy visszamásolt mentés vagy kézi "
                          "módosítás), ezért a program ezt a változást nem vonja vissza: nem írja "
                          "felül azt, amiről nem tud.\nA fájl korábbi változatai a Címtár menü "
                          "„Korábbi változatok...” parancsával nézhetők meg és állíthatók vissza.")
        .arg(change.dataFile, change.label);
}

} // namespace

std::optional<FileError> apply(RecordFile &file, const Change &change, Way way, const Write &write)
{
    const QString dataFile = QFileInfo(file.fileName()).fileName();
    // The history keeps the program's own files; any other file the program writes is the user's.
    if (!DataFiles::isDataFile(dataFile))
        return write();
    HistoryFolder folder;
    if (auto error = folder.open(dataFile))
        return error;
    return run(folder, file, change, way, write, {});
}

std::optional<LoggedChange> lastChange()
{
    // readLog also settles pending entries against the files as they are now, so a change left
    // pending by a stopped copy can be the one returned.
    const ChangeLog log = HistoryFolder().readLog();
    const qsizetype index = log.lastUndoable();
    return index < 0 ? std::nullopt : std::optional<LoggedChange>(log.entries()[index]);
}

Outcome undo(const LoggedChange &shown)
{
    // Opening a file that is gone would make it anew.
    if (!QFileInfo::exists(shown.dataFile))
        return {false, changedSince(shown)};
    // The record length does not matter here: only the whole file is read and replaced.
    RecordFile file(shown.dataFile, 1);
    // The exclusive lock keeps other copies from changing the file between the checks below and
    // the replace.
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return {false, error->message()};
    HistoryFolder folder;
    if (auto error = folder.open(shown.dataFile))
        return {false, error->message()};
    ChangeLog log = folder.readLog();
    const qsizetype index = log.lastUndoable();
    // Read again under the folder lock: another copy may have undone a change, or added one, since
    // `shown` was read.
    if (index < 0 || log.entries()[index] != shown) {
        return {false, QStringLiteral("A(z) „%1” változás közben már nem az utolsó: a program "
                                      "egy másik példánya visszavonta, vagy újabb változást írt "
                                      "utána. A program nem vont vissza semmit.")
                           .arg(shown.label)};
    }
    // The file is not as the change left it. Every logged change of it up to that one is closed,
    // and the log is saved with no version spared from pruning.
    if (!FileState::ofHandle(file.handle()).sameFileAs(shown.after)) {
        log.closeUpTo(index);
        folder.saveLog(log, {});
        return {false, changedSince(shown)};
    }
    const FileResult<QByteArray> content = folder.readVersion(shown.version);
    if (!content)
        return {false, content.error()->message()};
    // The undo runs as an Undo change with the undone change's label as its subject, so it keeps a
    // version of its own but is not itself undoable.
    return outcomeOf(run(
        folder, file, {Change::Kind::Undo, shown.label}, Way::Replace,
        [&] { return file.replaceWith(*content); },
        [&](ChangeLog &current, const FileState &after) {
            // The file is again as it was before the change: so it is after the changes that
            // had left it so.
            for (LoggedChange &entry : current.entries()) {
                // Besides marking the undone entry, each other entry of this file that had left it
                // in the state the undone change found now ends at the state after the undo, so it
                // matches the file when its own undo checks.
                if (entry.version == shown.version)
                    entry.undone = true;
                else if (entry.dataFile == shown.dataFile && entry.after.sameFileAs(shown.before))
                    entry.after = after;
            }
        }));
}

QList<Version> versions()
{
    const HistoryFolder folder;
    QHash<QString, QString> labels;
    const ChangeLog log = folder.readLog();
    for (const LoggedChange &entry : log.entries())
        labels.insert(entry.version, entry.label);
    QList<Version> found;
    // A version with no log entry is labelled with its kind's noun, taken from its file name.
    for (const KeepingRule::Version &version : folder.versions(log)) {
        found.append({version.fileName, version.name, version.size,
                      labels.value(version.fileName, Change::nounOf(version.name.kind))});
    }
    return found;
}

Outcome restore(const QString &version)
{
    // Only a name the program's own naming parses is accepted; the data file to restore is taken
    // from that name.
    const std::optional<VersionName> name = VersionName::parse(version);
    if (!name)
        return {false,
                QStringLiteral("A(z) „%1” nem a program által mentett változat.").arg(version)};
    RecordFile file(name->dataFile, 1);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return {false, error->message()};
    HistoryFolder folder;
    if (auto error = folder.open(name->dataFile))
        return {false, error->message()};
    const FileResult<QByteArray> content = folder.readVersion(version);
    if (!content)
        return {false, content.error()->message()};
    // A restore is logged with the version's shown time as its subject and stays undoable.
    return outcomeOf(run(folder, file, {Change::Kind::Restore, name->shownTime()}, Way::Replace,
                         [&] { return file.replaceWith(*content); }, {}));
}

QString folder()
{
    return HistoryFolder().absolutePath();
}

} // namespace ChangeHistory
