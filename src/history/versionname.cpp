#include "history/versionname.h"

#include "files/datafiles.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

const QString timeFormat = QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz");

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
    const int offset = (match.captured(3).toInt() * 60 + match.captured(4).toInt()) * 60 *
                       (match.captured(2) == u'-' ? -1 : 1);
    QDateTime time = QDateTime::fromString(match.captured(1), timeFormat);
    if (!kind || !time.isValid() || std::abs(offset) > 14 * 3600)
        return std::nullopt;
    time.setTimeZone(QTimeZone(offset));
    return VersionName{time, *kind, match.captured(6)};
}
