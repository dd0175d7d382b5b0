#include "history/keepingrule.h"

#include <QSet>
#include <algorithm>

namespace KeepingRule {

QStringList toDelete(QList<Version> versions, const QDateTime &now)
{
    // Newest first.
    std::stable_sort(versions.begin(), versions.end(),
                     [](const Version &a, const Version &b) { return a.name.time > b.name.time; });
    const QDate firstKeptDay = now.date().addDays(1 - daysKept);
    QSet<QString> daysSeen;
    QList<bool> keep(versions.size(), false);
    for (qsizetype i = 0; i < versions.size(); ++i) {
        const VersionName &name = versions[i].name;
        const QString day = name.dataFile + name.time.date().toString(Qt::ISODate);
        const bool newestOfItsDay = name.time.date() >= firstKeptDay && !daysSeen.contains(day);
        daysSeen.insert(day);
        keep[i] = i < newestKept || newestOfItsDay;
    }
    qint64 kept = 0;
    for (qsizetype i = 0; i < versions.size(); ++i)
        kept += keep[i] ? versions[i].size : 0;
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
