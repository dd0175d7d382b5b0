#include "addressbook/listedrecords.h"

#include "addressbook/addressfile.h"
#include "addressbook/listline.h"

namespace ListedRecords {

std::optional<FileError> read(const QString &fileName, const QStringList &lines,
                              QList<cim_rekord> &records)
{
    records.clear();
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Read))
        return error;
    QList<cim_rekord> read;
    read.reserve(lines.size());
    for (const QString &line : lines) {
        const qint64 n = ListLine::recordNumber(line);
        if (!file.holds(n))
            return FileError::staleRecord(fileName, n, true);
        cim_rekord rekord;
        if (auto error = file.read(n, rekord))
            return error;
        if (ListLine::of(rekord.nev1, n) != line)
            return FileError::staleRecord(fileName, n, false);
        read.append(rekord);
    }
    records = std::move(read);
    return std::nullopt;
}

} // namespace ListedRecords
