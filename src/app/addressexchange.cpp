/*
 * Each exchange runs as a chain. A chooser picks the path, LongWork::runToEnd does the reading or
 * writing with a progress object, and the outcome is judged afterwards, with any file refusal
 * turned into an error box through refused. An import collects what the work found in a
 * PreparedImport that the work's closure fills, so the user is asked nothing until the work has
 * ended. Only then is anything written to the address book.
 */
#include "app/addressexchange.h"

#include "addressbook/addresschange.h"
#include "addressbook/addressfile.h"
#include "app/filechooser.h"
#include "app/longwork.h"
#include "app/messageboxes.h"
#include "exchange/exchangefile.h"
#include "exchange/importplan.h"
#include "files/datafiles.h"
#include "import/legacyimport.h"

#include <QFileInfo>

namespace {

// Each title is shared by the file chooser, the long work and every message box of that operation.
const QString importTitle = QStringLiteral(" Importálás a címjegyzékbe !");
const QString exportTitle = QStringLiteral(" Exportálás a címjegyzékből");

// Whether the path names one of the program's own data files, which an export must not replace.
bool isDataFile(const QString &path)
{
    // Two comparisons are needed. The absolute paths match a data file that does not exist yet.
    // The canonical paths are compared only when the target exists, and they match the same file
    // reached through a link or another spelling of its path. A data file that does not exist has
    // no canonical path, so it cannot match that way.
    const QFileInfo target(path);
    for (const QString &name : DataFiles::all()) {
        const QFileInfo dataFile(name);
        if (target.absoluteFilePath() == dataFile.absoluteFilePath() ||
            (target.exists() && target.canonicalFilePath() == dataFile.canonicalFilePath()))
            return true;
    }
    return false;
}

// What an import found before asking anything: the file read, compared with the address book
// and judged address by address.
struct PreparedImport {
    ExchangeFile::Incoming incoming;
    std::optional<FileError> error;
    std::optional<ImportPlan> plan;
};

PreparedImport prepareImport(const QString &path, WorkProgress &progress)
{
    // The steps stop at the first refusal, file error or cancel. The caller tells these apart by
    // which field is set, and the plan is made only when none of them happened.
    PreparedImport prepared{ExchangeFile::read(path, &progress), {}, {}};
    ExchangeFile::Incoming &incoming = prepared.incoming;
    if (!incoming.refusal.isEmpty() || progress.isCancelled())
        return prepared;
    // The addresses already found in the address book are passed to the plan with the incoming
    // addresses, so the plan can judge each address against the book.
    const FileResult<QSet<QString>> inBook =
        ImportPlan::findInBook(AddressFile::addressBook, incoming.addresses, &progress);
    prepared.error = inBook.error();
    if (prepared.error || progress.isCancelled())
        return prepared;
    // The plan is built in place, from the incoming addresses and the set found in the book.
    prepared.plan.emplace(incoming.addresses, *inBook, &progress);
    // The plan keeps what it adds as stored records; the texts are no longer needed.
    incoming.addresses = {};
    return prepared;
}

} // namespace

bool AddressExchange::importFile()
{
    const std::optional<FileChooser::ChosenFile> chosen = m_files.chooseFileToRead(importTitle);
    if (!chosen)
        return false;
    // This is filled by reference inside the closure, so it still holds the work's result after
    // runToEnd returns.
    PreparedImport prepared;
    // When the work does not run to its end, this returns without a message of its own, because
    // runToEnd was given the message boxes.
    if (!m_work.runToEnd(
            importTitle,
            [&](WorkProgress &progress) { prepared = prepareImport(chosen->path, progress); },
            m_messages))
        return false;
    // The refusal and the file error are checked first, because prepareImport leaves the plan
    // empty in both cases.
    if (!prepared.incoming.refusal.isEmpty()) {
        m_messages.error(prepared.incoming.refusal);
        return false;
    }
    if (refused(prepared.error))
        return false;
    const ImportPlan &plan = *prepared.plan;
    // An empty answer means the user declined or nothing could be added, and the book stays
    // untouched.
    const std::optional<bool> withoutTown = askToAdd(plan, prepared.incoming);
    if (!withoutTown)
        return false;
    // The records are fixed-size byte blocks laid end to end. With three records, the array is 3 ×
    // AddressRecord::size bytes long and count is 3.
    const QByteArray records = plan.records(*withoutTown);
    const qsizetype count = records.size() / AddressRecord::size;
    // An empty result adds nothing and returns quietly. Otherwise every record goes in one append,
    // counted as an import change.
    if (records.isEmpty() ||
        refused(AddressFile::appendAll(AddressFile::addressBook, records,
                                       AddressChange::counted(Change::Kind::Import, count))))
        return false;
    m_messages.message(QStringLiteral("%1 cím került a címjegyzékbe.").arg(count), importTitle,
                       MessageBoxes::Buttons::Ok);
    return true;
}

std::optional<bool> AddressExchange::askToAdd(const ImportPlan &plan,
                                              const ExchangeFile::Incoming &incoming)
{
    // The summary also tells the skipped lines and the lost cards that the file reader reported.
    const QString summary = plan.summary(incoming.skippedLines, incoming.lostCards);
    if (plan.accepted() == 0) {
        m_messages.message(summary + QStringLiteral("\n\r\n\rNincs felvehető cím."), importTitle,
                           MessageBoxes::Buttons::Ok);
        return std::nullopt;
    }
    if (!m_messages.confirm(summary + QStringLiteral("\n\r\n\rFelveszi a címeket?"), importTitle))
        return std::nullopt;
    // When no address lacks a town, the answer is false without a second question, so those
    // addresses are simply not in question. When some do lack one, the second box's answer
    // decides.
    return plan.withoutTown() > 0 &&
           m_messages.confirm(QStringLiteral("%1 címben nincs helység.\n\rEzeket is felveszi, "
                                             "csak a nevükkel?")
                                  .arg(plan.withoutTown()),
                              importTitle);
}

void AddressExchange::exportFile()
{
    const std::optional<FileChooser::ChosenFile> chosen = m_files.chooseFileToWrite(exportTitle);
    if (!chosen)
        return;
    // This is checked before any work starts, so the program's own files are never chosen as an
    // export target.
    if (isDataFile(chosen->path)) {
        m_messages.error(QStringLiteral("A(z) „%1” a program saját adatfájlja, ebbe nem lehet "
                                        "exportálni.")
                             .arg(chosen->path));
        return;
    }
    // A format recognised from the file name wins. Only a name that gives none falls back to the
    // filter chosen in the dialog.
    const ExchangeFile::Format format =
        ExchangeFile::formatOfName(chosen->path).value_or(chosen->filter);
    // This stays empty unless the closure runs. It is read only after runToEnd has returned true.
    std::optional<FileResult<qint64>> result;
    if (!m_work.runToEnd(
            exportTitle,
            [&](WorkProgress &progress) {
                result = ExchangeFile::exportBook(AddressFile::addressBook, chosen->path, format,
                                                  &progress);
            },
            m_messages))
        return;
    const FileResult<qint64> &exported = *result;
    if (refused(exported.error()))
        return;
    // A count of zero means the book had no records, and this is reported instead of a count.
    const QString done = *exported == 0 ? QStringLiteral("A címjegyzék üres, nincs mit exportálni.")
                                        : QStringLiteral("%1 cím került a(z) „%2” fájlba.")
                                              .arg(QString::number(*exported), chosen->path);
    m_messages.message(done, exportTitle, MessageBoxes::Buttons::Ok);
}

bool AddressExchange::importLegacyFile()
{
    // The older file is imported without a chooser or long work. Both outcomes show the same
    // message text, either as an error or as information.
    const LegacyImport::Result result = LegacyImport::run();
    if (LegacyImport::unfinished(result)) {
        m_messages.error(LegacyImport::message(result));
        return false;
    }
    m_messages.message(LegacyImport::message(result), QStringLiteral(" Régi címállomány átvétele"),
                       MessageBoxes::Buttons::Ok, MessageBoxes::Icon::Information);
    return true;
}

// The error's message is shown here, so callers only need to return when this is true.
bool AddressExchange::refused(const std::optional<FileError> &error)
{
    if (error)
        m_messages.error(error->message());
    return error.has_value();
}
