#include "files/fileerror.h"

FileError::FileError(Operation operation, QString fileName, QString reason)
    : m_operation(operation)
    , m_fileName(std::move(fileName))
    , m_reason(std::move(reason))
{
}

QString FileError::message() const
{
    QString what;
    switch (m_operation) {
    case Operation::Open:
        what = QStringLiteral("A(z) „%1” fájl nem nyitható meg.");
        break;
    case Operation::Read:
        what = QStringLiteral("A(z) „%1” fájl nem olvasható.");
        break;
    case Operation::Write:
        what = QStringLiteral("A(z) „%1” fájlba nem sikerült írni, a fájl nem változott.");
        break;
    }
    return what.arg(m_fileName) + QStringLiteral("\nA rendszer válasza: ") + m_reason;
}
