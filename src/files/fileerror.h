#pragma once

#include <QString>

// A file operation that the system refused: which file, what was tried and the system's reason.
class FileError {
public:
    enum class Operation { Open, Read, Write };

    FileError(Operation operation, QString fileName, QString reason);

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
