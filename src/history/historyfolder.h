#pragma once

#include "files/fileresult.h"
#include "history/change.h"
#include "history/changelog.h"
#include "history/keepingrule.h"

#include <QString>

class RecordFile;

// The folder beside the data files where the earlier versions of the data files are kept, one
// plain copy per change (see VersionName), with the log of the changes (see ChangeLog). Opened,
// it is locked against every other copy of the program until the object goes; the lock is taken
// while the data file is already locked, in that order only.
class HistoryFolder {
public:
    static inline const QString defaultPath = QStringLiteral("mentes");
    static inline const QString logName = QStringLiteral("valtozasok.json");

    explicit HistoryFolder(QString path = defaultPath);
    ~HistoryFolder();
    HistoryFolder(const HistoryFolder &) = delete;
    HistoryFolder &operator=(const HistoryFolder &) = delete;

    // The folder as the user finds it.
    QString absolutePath() const;

    // Makes the folder when it is missing, and locks it. dataFile is the file about to change,
    // which a refusal names.
    std::optional<FileError> open(const QString &dataFile);
    // Keeps the content of the open data file as a new version, on disk before this returns, and
    // gives its file name. A file about to be replaced is kept under a second name, with no copy;
    // otherwise it is copied (a clone where the file system shares blocks).
    FileResult<QString> keep(const RecordFile &file, Change::Kind kind, bool replaced);
    // Takes a version back that turned out not to be needed.
    void discard(const QString &version);
    // Writes the log, after the versions the keeping rule lets go (never `newest`, the one just
    // kept) are deleted and the log's entries of versions no longer there are left out.
    std::optional<FileError> saveLog(ChangeLog log, const QString &newest);
    // Writes the log as it is.
    std::optional<FileError> writeLog(const ChangeLog &log);

    // These read without the lock: the log is always replaced whole. The log comes settled (see
    // ChangeLog::settle).
    ChangeLog readLog() const;
    // The kept versions, newest first in the order the log says they were made.
    QList<KeepingRule::Version> versions(const ChangeLog &log) const;
    FileResult<QByteArray> readVersion(const QString &version) const;

private:
    QString pathOf(const QString &name) const { return m_path + u'/' + name; }
    std::optional<QString> copyInto(const RecordFile &file, const QString &version) const;
    // Removes the hidden copies that a copy of the program stopped part way left behind.
    void removeUnfinishedCopies() const;

    QString m_path;
    int m_handle = -1;
    QString m_dataFile;
};
