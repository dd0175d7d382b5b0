/*
 * Reads the record behind each list row from one open file and checks that it is still the row's
 * record: the file must still hold the number, and the stored name must equal the row's name. The
 * first failure ends the whole read with an error, so a caller gets either every row's record, in
 * row order, or no records at all.
 */
#include "addressbook/listedrecords.h"

#include "addressbook/addressfile.h"

namespace ListedRecords {

FileResult<QList<AddressRecord>> read(const QString &fileName, const ListedAddresses &rows)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Read))
        return *error;
    QList<AddressRecord> records;
    records.reserve(rows.size());
    for (const ListedAddress &row : rows) {
        // The last argument is true here, where the file no longer holds the number, and false
        // below, where the name has changed.
        if (!file.holds(row.recordNumber))
            return FileError::staleRecord(fileName, row.recordNumber, true);
        FileResult<AddressRecord> record = file.read(row.recordNumber);
        if (!record)
            return *record.error();
        if (record->name != row.name)
            return FileError::staleRecord(fileName, row.recordNumber, false);
        records.append(*std::move(record));
    }
    return records;
}

} // namespace ListedRecords
