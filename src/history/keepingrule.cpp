/*
 * Orders the kept versions newest first and chooses which to delete. toDelete expects the order
 * newestFirst gives: it marks versions to keep by count and by day, then drops kept ones from the
 * oldest end while together they exceed the byte bound.
 */
#include "history/keepingrule.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <iterator>

namespace KeepingRule {

QList<Version> newestFirst(QList<Version> versions, const QStringList &logged)
{
    QHash<QString, qsizetype> position;
    for (qsizetype i = 0; i < logged.size(); ++i)
        position.insert(logged[i], i);
    QList<Version> inLog;
    QList<Version> others;
    for (const Version &version : std::as_const(versions))
        (position.contains(version.fileName) ? inLog : others).append(version);
    std::sort(inLog.begin(), inLog.end(), [&](const Version &a, const Version &b) {
        return position.value(a.fileName) < position.value(b.fileName);
    });
    const auto earlier = [](const Version &a, const Version &b) {
        return a.name.time < b.name.time;
    };
    std::stable_sort(others.begin(), others.end(), earlier);
    QList<Version> ordered;
    ordered.reserve(versions.size());
    // Unlogged versions are merged in by time, each going before the first logged one that is
    // later; on equal times the logged one counts as older. Reversing then gives newest first.
    std::merge(inLog.begin(), inLog.end(), others.begin(), others.end(),
               std::back_inserter(ordered), earlier);
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

QStringList toDelete(const QList<Version> &versions, const QDateTime &now)
{
    const QDate firstKeptDay = now.date().addDays(1 - daysKept);
    QSet<QString> daysSeen;
    QList<bool> keep(versions.size(), false);
    qsizetype changesSeen = 0;
    for (qsizetype i = 0; i < versions.size(); ++i) {
        const VersionName &name = versions[i].name;
        const QString day = name.dataFile + name.time.date().toString(Qt::ISODate);
        // Versions come newest first, so the first one met for a data file and day is that day's
        // newest.
        const bool newestOfItsDay = name.time.date() >= firstKeptDay && !daysSeen.contains(day);
        daysSeen.insert(day);
        const bool undo = name.kind == Change::Kind::Undo;
        // With 60 undos newest, undos 0 to 49 stay, and the change at index 60 still counts as the
        // first of the 50 changes.
        const bool newest = undo ? i < newestKept : changesSeen < newestKept;
        changesSeen += undo ? 0 : 1;
        keep[i] = newest || newestOfItsDay;
    }
    qint64 kept = 0;
    for (qsizetype i = 0; i < versions.size(); ++i)
        kept += keep[i] ? versions[i].size : 0;
    // Stopping before index 0 keeps the newest version whatever its size.
    for (qsizetype i = versions.size() - 1; i > 0 && kept > mostBytes; --i) {
        if (keep[i]) {
            keep[i] = false;
            kept -= versions[i].size;
        }
    }
    QStringList doomed;
    for (qsizetype i = versions.size() - 1; i >= 0; --i) {
        if (!keep[i])
            doomed.append(versions[i].fileName);
    }
    return doomed;
}

} // namespace KeepingRule
