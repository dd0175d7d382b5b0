/*
 * Holds one failed file operation and turns it into the Hungarian message the user sees. The
 * constructor sets the operation, file name and reason. The static makers add what some operations
 * need: the folder, the linked log, or whether the file existed. message() picks its text by the
 * operation and fills in those fields.
 */
#include "files/fileerror.h"

FileError::FileError(Operation operation, QString fileName, QString reason)
    : m_operation(operation)
    , m_fileName(std::move(fileName))
    , m_reason(std::move(reason))
{
}

FileError FileError::staleRecord(QString fileName, qint64 n, bool gone)
{
    // staleRecord("cimz.dat", 3, true) gives the reason "3. tétele időközben eltűnt a fájlból".
    // message() then puts that reason after the file name in the Recheck text.
    const QString what = gone ? QStringLiteral("eltűnt a fájlból") : QStringLiteral("megváltozott");
    return FileError(Operation::Recheck, std::move(fileName),
                     QStringLiteral("%1. tétele időközben %2").arg(n).arg(what));
}

FileError FileError::folderRefused(QString fileName, QString folder, QString reason,
                                   bool fileExisted)
{
    FileError error(Operation::CreateInFolder, std::move(fileName), std::move(reason));
    error.m_folder = std::move(folder);
    // fileExisted chooses between the two CreateInFolder texts. Only this maker sets it, so every
    // other error keeps the default true.
    error.m_fileExisted = fileExisted;
    return error;
}

FileError FileError::versionNotKept(QString fileName, QString folder, QString reason)
{
    FileError error(Operation::KeepVersion, std::move(fileName), std::move(reason));
    error.m_folder = std::move(folder);
    return error;
}

FileError FileError::changeNotLogged(QString fileName, QString folder, QString reason)
{
    FileError error(Operation::LogChange, std::move(fileName), std::move(reason));
    error.m_folder = std::move(folder);
    return error;
}

FileError FileError::logIsALink(QString fileName, QString folder, QString logName)
{
    // The reason stays empty. message() tells this case apart from changeNotLogged by the
    // non-empty linked log name, and its text names that log instead of giving a system reason.
    FileError error(Operation::LogChange, std::move(fileName), {});
    error.m_folder = std::move(folder);
    error.m_linkedLog = std::move(logName);
    return error;
}

QString FileError::message() const
{
    QString what;
    // Recheck, KeepVersion, LogChange and CreateInFolder return texts with their own placeholders.
    // Open, Read, Write, WriteCutShort and Sync only pick a sentence whose one placeholder takes
    // the file name, then leave the switch for the shared ending below.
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
    case Operation::WriteCutShort:
        what = QStringLiteral("A(z) „%1” fájlba nem sikerült végig írni, és a program a már beírt "
                              "részt sem tudta visszavonni: a fájl egy része megváltozhatott. A "
                              "változás előtti tartalma megmaradt a Címtár menü „Korábbi "
                              "változatok...” között.");
        break;
    case Operation::Sync:
        what = QStringLiteral("A(z) „%1” fájl megváltozott, de nem biztos, hogy a változás a "
                              "lemezre is került.");
        break;
    case Operation::KeepVersion:
        return QStringLiteral("A(z) „%1” fájl mostani tartalma nem menthető el a(z) „%2” mappába "
                              "korábbi változatként, ezért a program nem változtatta meg a "
                              "fájlt.\nA rendszer válasza: %3")
            .arg(m_fileName, m_folder, m_reason);
    case Operation::LogChange:
        if (!m_linkedLog.isEmpty()) {
            return QStringLiteral("A(z) „%1” fájl megváltozott, és a korábbi tartalma megvan a(z) "
                                  "„%2” mappában, de a változás nem került be a mappa naplójába: "
                                  "a(z) „%3” egy másik fájlra mutató hivatkozás, és a program nem "
                                  "ír rajta keresztül. A Visszavonás nem éri el a változást, a "
                                  "korábbi változat a Címtár menü „Korábbi változatok...” "
                                  "parancsával állítható vissza.")
                .arg(m_fileName, m_folder, m_linkedLog);
        }
        return QStringLiteral("A(z) „%1” fájl megváltozott, és a korábbi tartalma megvan a(z) "
                              "„%2” mappában, de a változás nem került be a mappa naplójába: a "
                              "Visszavonás nem éri el, a korábbi változat a Címtár menü "
                              "„Korábbi változatok...” parancsával állítható vissza.\nA rendszer "
                              "válasza: %3")
            .arg(m_fileName, m_folder, m_reason);
    case Operation::CreateInFolder: {
        const QString refusal =
            m_fileExisted ? QStringLiteral("A(z) „%1” mappában nem hozható létre új fájl, ezért "
                                           "a(z) „%2” fájl nem változott.")
                          : QStringLiteral("A(z) „%1” mappában nem hozható létre a(z) „%2” fájl.");
        // Here the folder fills %1 and the file name fills %2, the reverse of the KeepVersion and
        // LogChange texts.
        return refusal.arg(m_folder, m_fileName) + QStringLiteral("\nA rendszer válasza: ") +
               m_reason;
    }
    }
    // The file name fills the one placeholder, and the system's reason follows on a new line; an
    // empty reason leaves that label with nothing after it.
    return what.arg(m_fileName) + QStringLiteral("\nA rendszer válasza: ") + m_reason;
}
