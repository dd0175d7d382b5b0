#pragma once

#include "history/versionname.h"

#include <QList>
#include <QStringList>

// Which kept versions go, so that the history stays within its bounds: the newest 50 stay, and
// for each data file the newest version of each of the last 30 days (today and the 29 before);
// the rest go, oldest first.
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

// The file names of the versions to delete, oldest first.
QStringList toDelete(QList<Version> versions, const QDateTime &now);

} // namespace KeepingRule
