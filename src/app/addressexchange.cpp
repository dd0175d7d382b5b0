#include "app/addressexchange.h"

#include "addressbook/addressfile.h"
#include "app/userdialogs.h"
#include "envelope/envelopesettingsfile.h"
#include "exchange/exchangefile.h"
#include "exchange/importplan.h"

#include <QFileInfo>

namespace {

const QString importTitle = QStringLiteral(" Importálás a címjegyzékbe !");
const QString exportTitle = QStringLiteral(" Exportálás a címjegyzékből");

// Whether the path names one of the program's own data files, which an export must not replace.
bool isDataFile(const QString &path)
{
    const QFileInfo target(path);
    for (const QString &name :
         {AddressFile::addressBook, AddressFile::ownAddress, EnvelopeSettingsFile::fileName}) {
        const QFileInfo dataFile(name);
        if (target.absoluteFilePath() == dataFile.absoluteFilePath() ||
            (target.exists() && target.canonicalFilePath() == dataFile.canonicalFilePath()))
            return true;
    }
    return false;
}

} // namespace

bool AddressExchange::importFile()
{
    const std::optional<UserDialogs::ChosenFile> chosen = m_dialogs.chooseFileToRead(importTitle);
    if (!chosen)
        return false;
    const ExchangeFile::Incoming incoming = ExchangeFile::read(chosen->path);
    if (!incoming.refusal.isEmpty()) {
        m_dialogs.error(incoming.refusal);
        return false;
    }
    QSet<QString> inBook;
    if (refused(ImportPlan::findInBook(AddressFile::addressBook, incoming.addresses, inBook)))
        return false;
    const ImportPlan plan(incoming.addresses, inBook);
    const std::optional<bool> withoutTown = askToAdd(plan, incoming.skippedLines);
    if (!withoutTown)
        return false;
    const QByteArray records = plan.records(*withoutTown);
    if (records.isEmpty() || refused(AddressFile::appendAll(AddressFile::addressBook, records)))
        return false;
    m_dialogs.message(
        QStringLiteral("%1 cím került a címjegyzékbe.").arg(records.size() / cim_rekord::size),
        importTitle, UserDialogs::Buttons::Ok);
    return true;
}

std::optional<bool> AddressExchange::askToAdd(const ImportPlan &plan, int skippedLines)
{
    const QString summary = plan.summary(skippedLines);
    if (plan.accepted() == 0) {
        m_dialogs.message(summary + QStringLiteral("\n\r\n\rNincs felvehető cím."), importTitle,
                          UserDialogs::Buttons::Ok);
        return std::nullopt;
    }
    if (!m_dialogs.confirm(summary + QStringLiteral("\n\r\n\rFelveszi a címeket?"), importTitle))
        return std::nullopt;
    return plan.withoutTown() > 0 &&
           m_dialogs.confirm(QStringLiteral("%1 címben nincs helység.\n\rEzeket is felveszi, "
                                            "csak a nevükkel?")
                                 .arg(plan.withoutTown()),
                             importTitle);
}

void AddressExchange::exportFile()
{
    const std::optional<UserDialogs::ChosenFile> chosen = m_dialogs.chooseFileToWrite(exportTitle);
    if (!chosen)
        return;
    if (isDataFile(chosen->path)) {
        m_dialogs.error(QStringLiteral("A(z) „%1” a program saját adatfájlja, ebbe nem lehet "
                                       "exportálni.")
                            .arg(chosen->path));
        return;
    }
    const ExchangeFile::Format format =
        ExchangeFile::formatOfName(chosen->path).value_or(chosen->filter);
    qint64 exported = 0;
    if (refused(ExchangeFile::exportBook(AddressFile::addressBook, chosen->path, format, exported)))
        return;
    const QString done = exported == 0 ? QStringLiteral("A címjegyzék üres, nincs mit exportálni.")
                                       : QStringLiteral("%1 cím került a(z) „%2” fájlba.")
                                             .arg(QString::number(exported), chosen->path);
    m_dialogs.message(done, exportTitle, UserDialogs::Buttons::Ok);
}

bool AddressExchange::refused(const std::optional<FileError> &error)
{
    if (error)
        m_dialogs.error(error->message());
    return error.has_value();
}
