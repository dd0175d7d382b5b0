/*
 * Converts the history log between JSON and entries, and works on the entries in their order. It
 * finds the newest change that can be undone, closes changes after an outside edit, and settles
 * changes left pending. Reading drops any entry whose version name does not parse, names another
 * data file, or lacks a readable before or after state.
 */
#include "history/changelog.h"

#include "files/datafiles.h"
#include "history/versionname.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::optional<LoggedChange> entryFrom(const QJsonObject &json)
{
    LoggedChange entry;
    entry.version = json.value(QStringLiteral("version")).toString();
    entry.dataFile = json.value(QStringLiteral("file")).toString();
    entry.label = json.value(QStringLiteral("change")).toString();
    const std::optional<VersionName> name = VersionName::parse(entry.version);
    const std::optional<FileState> before =
        FileState::fromJson(json.value(QStringLiteral("before")).toObject());
    const std::optional<FileState> after =
        FileState::fromJson(json.value(QStringLiteral("after")).toObject());
    // A version whose parsed data file differs from the entry's file is refused, so an undo never
    // puts one file's version into another.
    if (!name || name->dataFile != entry.dataFile || !before || !after)
        return std::nullopt;
    entry.before = *before;
    entry.after = *after;
    // A missing or non-boolean flag reads as false, so an entry written without undoable cannot be
    // undone.
    entry.undoable = json.value(QStringLiteral("undoable")).toBool();
    entry.undone = json.value(QStringLiteral("undone")).toBool();
    entry.pending = json.value(QStringLiteral("pending")).toBool();
    return entry;
}

} // namespace

ChangeLog ChangeLog::fromJson(const QByteArray &json)
{
    ChangeLog log;
    // Text that is not JSON, or not a JSON array, gives an empty array and so an empty log.
    const QJsonArray entries = QJsonDocument::fromJson(json).array();
    for (const QJsonValue &value : entries) {
        if (std::optional<LoggedChange> entry = entryFrom(value.toObject()))
            log.m_entries.append(*std::move(entry));
    }
    return log;
}

QByteArray ChangeLog::toJson() const
{
    QJsonArray entries;
    for (const LoggedChange &entry : m_entries) {
        QJsonObject object{{QStringLiteral("version"), entry.version},
                           {QStringLiteral("file"), entry.dataFile},
                           {QStringLiteral("change"), entry.label},
                           {QStringLiteral("before"), entry.before.toJson()},
                           {QStringLiteral("after"), entry.after.toJson()},
                           {QStringLiteral("undoable"), entry.undoable},
                           {QStringLiteral("undone"), entry.undone}};
        // pending is written only when true, and the reader takes its absence as false.
        if (entry.pending)
            object.insert(QStringLiteral("pending"), true);
        entries.append(object);
    }
    return QJsonDocument(entries).toJson(QJsonDocument::Indented);
}

void ChangeLog::settle(const std::function<FileState(const QString &dataFile)> &stateOf)
{
    QList<LoggedChange> settled;
    for (LoggedChange entry : std::as_const(m_entries)) {
        if (entry.pending) {
            const FileState now = stateOf(entry.dataFile);
            // A file still in the state the change found means its write never happened, so the
            // entry is dropped.
            if (now.sameFileAs(entry.before))
                continue;
            entry.after = now;
            entry.pending = false;
        }
        settled.append(entry);
    }
    m_entries = std::move(settled);
}

qsizetype ChangeLog::lastUndoable() const
{
    // Searches from the newest entry; because undone entries are skipped, each further undo goes
    // one change further back.
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i) {
        if (m_entries[i].undoable && !m_entries[i].undone)
            return i;
    }
    return -1;
}

void ChangeLog::closeUpTo(qsizetype index)
{
    const QString dataFile = m_entries[index].dataFile;
    // Only entries of the same data file at or before index are closed; later entries and other
    // files keep their flags. index must lie within the log.
    for (qsizetype i = 0; i <= index; ++i) {
        if (m_entries[i].dataFile == dataFile)
            m_entries[i].undoable = false;
    }
}
