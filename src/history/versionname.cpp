/*
 * Turns a version's time, kind and data file into its file name and back, checking each part when
 * reading.
 */
#include "history/versionname.h"

#include "files/datafiles.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

const QString timeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");

// Whole minutes of the offset, signed: 19800 seconds gives "+0530", -3600 gives "-0100", and 0
// gives "+0000".
QString offsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QStringLiteral("%1%2%3")
        .arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString VersionName::fileName() const
{
    return time.toString(timeFormat) + u'_' + offsetText(time.offsetFromUtc()) + u'_' +
           Change::tagOf(kind) + u'_' + dataFile;
}

std::optional<VersionName> VersionName::parse(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d-\d{3})_([+-])(\d\d)(\d\d)_([a-z]+)_([a-z]+\.dat)$)"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch() || !DataFiles::isDataFile(match.captured(6)))
        return std::nullopt;
    const std::optional<Change::Kind> kind = Change::kindOfTag(match.captured(5));
    // Example: "-0430" gives (4 * 60 + 30) * 60 * -1 = -16200 seconds.
    const int offset = (match.captured(3).toInt() * 60 + match.captured(4).toInt()) * 60 *
                       (match.captured(2) == u'-' ? -1 : 1);
    // Read at its stated offset, not as local time: a local time that the clock skipped (the
    // hour of the change to summer time) is still a time at that offset.
    const QDate date = QDate::fromString(match.captured(1).left(10), QStringLiteral("yyyy-MM-dd"));
    const QTime clock =
        QTime::fromString(match.captured(1).mid(11), QStringLiteral("HH-mm-ss-zzz"));
    // The pattern checks only digit counts, so a month 13 or an hour 25 is caught here as an
    // invalid date or time; offsets beyond 14 hours either way, and tags that name no kind, are
    // refused too.
    if (!kind || !date.isValid() || !clock.isValid() || std::abs(offset) > 14 * 3600)
        return std::nullopt;
    return VersionName{QDateTime(date, clock, QTimeZone(offset)), *kind, match.captured(6)};
}
