#include "files/fileerror.h"

FileError::FileError(Operation operation, QString fileName, QString reason)
    : m_operation(operation)
    , m_fileName(std::move(fileName))
    , m_reason(std::move(reason))
{
}

FileError FileError::missingRecord(QString fileName, qint64 n)
{
    return FileError(Operation::Overwrite, std::move(fileName), QString::number(n));
}

QString FileError::message() const
{
    QString what;
    switch (m_operation) {
    case Operation::Overwrite:
        return QStringLiteral("A(z) „%1” fájlban már nincs meg a(z) %2. tétel, ezért nem "
                              "módosítható; a fájl nem változott.")
            .arg(m_fileName, m_reason);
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
