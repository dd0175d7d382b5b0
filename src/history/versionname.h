#pragma once

#include "history/change.h"

#include <QDateTime>
#include <QString>
#include <optional>

// The name of a kept version: when it was kept (local time, with its offset from UTC, to the
// millisecond), the change that was about to replace it and the data file it is a copy of, as in
// "2026-12-13_17-20-05-123_+0100_torles_cimz.dat". The names sort by time within one offset; the
// program orders them by the time they carry.
struct VersionName {
    QDateTime time;
    Change::Kind kind;
    QString dataFile;

    QString fileName() const;
    // The time as the user reads it: "2026. 12. 13. 17:20:05".
    QString shownTime() const { return time.toString(QStringLiteral("yyyy. MM. dd. HH:mm:ss")); }
    // Nothing for a name the program did not make, or one of a file that is not a data file.
    static std::optional<VersionName> parse(const QString &fileName);
};
