#include "files/fileerror.h"

FileError::FileError(Operation operation, QString fileName, QString reason)
    : m_operation(operation)
    , m_fileName(std::move(fileName))
    , m_reason(std::move(reason))
{
}

FileError FileError::staleRecord(QString fileName, qint64 n, bool gone)
{
    const QString what = gone ? QStringLiteral("eltűnt a fájlból") : QStringLiteral("megváltozott");
    return FileError(Operation::Recheck, std::move(fileName),
                     QStringLiteral("%1. tétele időközben %2").arg(n).arg(what));
}

QString FileError::message() const
{
    QString what;
    switch (m_operation) {
    case Operation::Recheck:
        return QStringLiteral("A kijelölt tétel (a(z) „%1” fájl %2), ezért a program nem írt "
                              "a fájlba; a fájl nem változott.")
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
