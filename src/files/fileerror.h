#pragma once

#include <QString>

// A file operation that failed: which file, what was tried and why; mostly the system's refusal
// with its reason, or a record to write over that the file no longer holds.
class FileError {
public:
    enum class Operation { Open, Read, Write, Overwrite };

    FileError(Operation operation, QString fileName, QString reason);
    // Writing over record n was refused because the file no longer holds it (it shrank since
    // the record was read).
    static FileError missingRecord(QString fileName, qint64 n);

    Operation operation() const { return m_operation; }
    QString fileName() const { return m_fileName; }
    QString reason() const { return m_reason; }

    // The Hungarian text shown to the user.
    QString message() const;

private:
    Operation m_operation;
    QString m_fileName;
    QString m_reason;
};
