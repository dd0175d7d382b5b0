/*
 * Keeps the rejected groups as a set of lines, one line per group, made of each entry's folded
 * keys. The fields are joined by "|" and the entries, sorted, by tabs, so the order of the records
 * does not matter. The file is read once in the constructor. add rewrites the whole file in sorted
 * order before it changes the set in memory.
 */
#include "duplicates/notsamegroups.h"

#include "duplicates/duplicatekeys.h"
#include "files/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

NotSameGroups::NotSameGroups(QString path)
    : m_path(std::move(path))
{
    QFile file(m_path);
    // A missing or unreadable file leaves the set empty.
    if (!file.open(QIODevice::ReadOnly))
        return;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts))
        m_lines.insert(line);
}

QString NotSameGroups::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/nemugyanaz.txt");
}

QString NotSameGroups::lineOf(const QList<AddressRecord> &group)
{
    QStringList entries;
    for (const AddressRecord &record : group) {
        const DuplicateKeys keys = DuplicateKeys::of(record);
        entries.append(QStringList{keys.name(), keys.town, keys.street, keys.postcode}.join(u'|'));
    }
    std::sort(entries.begin(), entries.end());
    return entries.join(u'\t');
}

bool NotSameGroups::contains(const QList<AddressRecord> &group) const
{
    return m_lines.contains(lineOf(group));
}

std::optional<FileError> NotSameGroups::add(const QList<AddressRecord> &group)
{
    // The new line is added to a copy, so if the write fails, contains keeps answering as it did
    // before.
    QSet<QString> lines = m_lines;
    lines.insert(lineOf(group));
    QStringList sorted(lines.begin(), lines.end());
    std::sort(sorted.begin(), sorted.end());
    // This creates the settings folder on first use; its result is not checked.
    QDir().mkpath(QFileInfo(m_path).path());
    if (auto error = WholeFile::replace(m_path, (sorted.join(u'\n') + u'\n').toUtf8()))
        return error;
    m_lines = std::move(lines);
    return std::nullopt;
}
