#pragma once

#include "history/versionname.h"

#include <QList>
#include <QStringList>

// Which kept versions go, so that the history stays within its bounds. Newest and oldest are in
// the order the versions were made, which the log keeps: the clock may have gone back meanwhile.
// The versions of the newest 50 changes stay, and of the undos among the newest 50 versions (so
// undos never crowd out the changes they walk back through), and for each data file the newest
// version of each of the last 30 days (today and the 29 before); the rest go, oldest first.
// Then, while all of them together take more than 100 MB, the oldest of those left go too, but
// never the newest one: the change just made keeps its way back.
namespace KeepingRule {

constexpr int newestKept = 50;
constexpr int daysKept = 30;
constexpr qint64 mostBytes = 100LL * 1024 * 1024;

struct Version {
    QString fileName;
    VersionName name;
    qint64 size = 0;
};

// The versions newest first, in the order they were made: those in the log (its names, oldest
// first) in its order, the others by the time in their names among them.
QList<Version> newestFirst(QList<Version> versions, const QStringList &logged);
// The file names of the versions to delete, oldest first, from the versions newest first.
QStringList toDelete(const QList<Version> &newestFirst, const QDateTime &now);

} // namespace KeepingRule
