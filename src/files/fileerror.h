#pragma once

#include <QString>

// A file operation that failed: which file, what was tried and why. Mostly the system refused it
// and gave its reason; or a record about to be written over or deleted is no longer the one the
// program read (another copy of the program, or a delete, changed the file meanwhile).
class FileError {
public:
    enum class Operation {
        Open,
        Read,
        // The file did not change.
        Write,
        // A write stopped part way and what it had written could not be taken back: the file
        // may hold part of the change.
        WriteCutShort,
        // The file changed, but the system could not confirm that the change is on disk.
        Sync,
        // The folder refused the new file that was to replace the file, which did not change.
        CreateInFolder,
        Recheck,
        // The file's content could not be kept as a version before a change; it did not change.
        KeepVersion,
        // The file changed and its earlier content is kept, but the change is not in the history
        // log, so an undo does not reach it.
        LogChange,
    };

    FileError(Operation operation, QString fileName, QString reason);
    // Record n is gone from the file, or holds something else than when it was read.
    static FileError staleRecord(QString fileName, qint64 n, bool gone);
    // The folder refused the new file that was to take the place of the file, or to be the file
    // when there was none.
    static FileError folderRefused(QString fileName, QString folder, QString reason,
                                   bool fileExisted);
    // The history folder refused the version of the file that a change keeps first.
    static FileError versionNotKept(QString fileName, QString folder, QString reason);
    // The file changed, but the history log in the folder could not be written.
    static FileError changeNotLogged(QString fileName, QString folder, QString reason);
    // The file changed, but the history log in the folder is a link to another file, which the
    // program does not write through.
    static FileError logIsALink(QString fileName, QString folder, QString logName);

    Operation operation() const { return m_operation; }
    QString fileName() const { return m_fileName; }
    QString reason() const { return m_reason; }
    bool isStaleRecord() const { return m_operation == Operation::Recheck; }
    // Whether the file holds the change all the same: perhaps not yet on disk, or not in the
    // history log.
    bool changedFile() const
    {
        return m_operation == Operation::Sync || m_operation == Operation::LogChange;
    }
    // Whether the file may differ from before the operation: the change is in it, or part of it.
    bool mayHaveChangedFile() const
    {
        return changedFile() || m_operation == Operation::WriteCutShort;
    }

    // The Hungarian text shown to the user.
    QString message() const;

private:
    Operation m_operation;
    QString m_fileName;
    QString m_reason;
    QString m_folder;
    // The log that is a link; empty for any other error.
    QString m_linkedLog;
    bool m_fileExisted = true;
};
