#pragma once

#include "files/fileerror.h"
#include "history/change.h"
#include "history/changelog.h"
#include "history/versionname.h"

#include <QList>
#include <functional>
#include <optional>

class RecordFile;

// The way back from every change of the data files. Before a change is written, the file's
// content is kept as a version in the history folder (see HistoryFolder), and once written the
// change is logged with the file's state before and after it. An undo puts the newest change's
// version back in the file's place, but only while the file is still as that change left it: a
// file changed since by anything else is never written over. A restore puts any kept version
// back. Both keep the content they replace as a version first, and a restore is itself a change
// that can be undone.
namespace ChangeHistory {

// How a change puts its content in the file: written into it, or a new file put in its place.
enum class Way { InPlace, Replace };

using Write = std::function<std::optional<FileError>()>;

// Makes a change of the data file that `file` holds open and locked: keeps its content as a
// version, runs write, and logs the change. When the version cannot be kept, write does not run
// and the file stays as it was; a failed write leaves no version behind.
std::optional<FileError> apply(RecordFile &file, const Change &change, Way way, const Write &write);

struct Outcome {
    // Whether a data file changed, so that what shows it is made again.
    bool changed = false;
    // What to tell the user when it did not go as asked; empty when it did.
    QString problem;
};

// The change an undo takes back now; nothing when there is none.
std::optional<LoggedChange> lastChange();
// Takes back `shown`, which must still be the change an undo takes back now.
Outcome undo(const LoggedChange &shown);

struct Version {
    QString fileName;
    VersionName name;
    qint64 size = 0;
    // What the version was kept before: the logged change, or its kind's noun.
    QString label;
};

// The kept versions, newest first in the order they were made.
QList<Version> versions();
// Puts the version in its data file's place.
Outcome restore(const QString &version);
// The folder the versions are kept in, as the user finds it.
QString folder();

} // namespace ChangeHistory
