/*
 * Reads and rewrites the printer setups file through RecordFile. load opens the file for reading
 * only when it already exists. change opens it exclusively, reads it, lets the caller edit the
 * setups, and writes them back through ChangeHistory only when they differ. Both go through read,
 * which gives empty setups for a file over the size limit instead of parsing it.
 */
#include "printersetup/printersetupsfile.h"

#include "files/recordfile.h"
#include "history/changehistory.h"

#include <QFileInfo>

namespace PrinterSetupsFile {

namespace {

// A setups file larger than this is none the program wrote.
constexpr qint64 largestFile = 4 * 1024 * 1024;

FileResult<PrinterSetups> read(RecordFile &file)
{
    const FileResult<QByteArray> text = file.readAll();
    if (!text)
        return *text.error();
    // A 5 MiB file, for example, is never parsed and counts as no setups, not as an error.
    if (text->size() > largestFile)
        return PrinterSetups{};
    return PrinterSetups::fromText(*text);
}

} // namespace

FileResult<PrinterSetups> load()
{
    // Reading never makes the file: a folder without setups stays as it was.
    if (!QFileInfo::exists(fileName))
        return PrinterSetups{};
    RecordFile file(fileName, 1);
    if (auto error = file.open(RecordFile::Access::Read))
        return *error;
    return read(file);
}

std::optional<FileError> change(const QString &what,
                                const std::function<void(PrinterSetups &)> &change)
{
    RecordFile file(fileName, 1);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    FileResult<PrinterSetups> setups = read(file);
    if (!setups)
        return setups.error();
    // The copy taken before the edit is what the edited setups are compared with below.
    const PrinterSetups before = *setups;
    change(*setups);
    // When the edit leaves everything as it was, nothing is written and no history entry is made,
    // and the call reports success.
    if (*setups == before)
        return std::nullopt;
    const QByteArray text = setups->toText();
    return ChangeHistory::apply(file, {Change::Kind::PrinterSetup, what},
                                ChangeHistory::Way::Replace,
                                [&] { return file.replaceWith(text); });
}

} // namespace PrinterSetupsFile
