/*
 * Reads and changes fixed-size address records through a RecordFile. Every change runs inside
 * ChangeHistory::apply, so the file's earlier content is kept before the write. The static entry
 * points open a fresh AddressFile per call, with exclusive access for writes. Before overwriting
 * or deleting, they recheck that each record still holds what the caller read, so the check and
 * the write happen under one lock. Writes in place are synced afterwards, and deletions rebuild
 * the whole content and replace the file in one step.
 */
#include "addressbook/addressfile.h"

#include "addressbook/addresschange.h"
#include "history/changehistory.h"

#include <algorithm>
#include <functional>

FileResult<AddressRecord> AddressFile::read(qint64 n)
{
    const FileResult<QByteArray> bytes = m_file.read(n);
    if (!bytes)
        return *bytes.error();
    // A partial record at the end of the file reads short and is reported as an error instead of
    // being decoded, since fromBytes needs exactly AddressRecord::size bytes.
    if (bytes->size() != AddressRecord::size) {
        return FileError(FileError::Operation::Read, m_file.fileName(),
                         QStringLiteral("a fájl rövidebb a vártnál"));
    }
    return AddressRecord::fromBytes(*bytes);
}

FileResult<std::optional<AddressRecord>> AddressFile::readRecord(const QString &fileName, qint64 n)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Read))
        return *error;
    // A record number beyond the file is not an error: the caller gets an empty optional.
    if (!file.holds(n))
        return std::optional<AddressRecord>();
    FileResult<AddressRecord> record = file.read(n);
    if (!record)
        return *record.error();
    return std::optional<AddressRecord>(*std::move(record));
}

std::optional<FileError> AddressFile::writeRecord(const QString &fileName, qint64 n,
                                                  const AddressRecord &record, const Change &change)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    return file.writeKept(n, record, change);
}

std::optional<FileError> AddressFile::writeKept(qint64 n, const AddressRecord &record,
                                                const Change &change)
{
    // The write and the sync run only inside apply, after the history has kept the content. A
    // write error ends the lambda before the sync.
    return ChangeHistory::apply(m_file, change, ChangeHistory::Way::InPlace,
                                [&]() -> std::optional<FileError> {
                                    if (auto error = write(n, record))
                                        return error;
                                    return sync();
                                });
}

std::optional<FileError> AddressFile::recheck(qint64 n, const AddressRecord &asRead)
{
    // A record no longer in the file and a record whose content differs both give a stale-record
    // error, told apart by the last argument.
    if (!holds(n))
        return FileError::staleRecord(m_file.fileName(), n, true);
    const FileResult<AddressRecord> onDisk = read(n);
    if (!onDisk)
        return onDisk.error();
    if (*onDisk != asRead)
        return FileError::staleRecord(m_file.fileName(), n, false);
    return std::nullopt;
}

std::optional<FileError> AddressFile::overwriteRecord(const QString &fileName, qint64 n,
                                                      const AddressRecord &asRead,
                                                      const AddressRecord &record)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    if (auto error = file.recheck(n, asRead))
        return error;
    return file.writeKept(n, record, AddressChange::modified(asRead, record));
}

std::optional<FileError> AddressFile::deleteRecords(const QString &fileName,
                                                    const QList<NumberedRecord> &records)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    for (const NumberedRecord &record : records) {
        // Every record is checked before anything is removed, so a single stale record leaves the
        // file untouched.
        if (auto error = file.recheck(record.number, record.asRead))
            return error;
    }
    FileResult<QByteArray> content = file.m_file.readAll();
    if (!content)
        return content.error();
    QList<qint64> numbers;
    for (const NumberedRecord &record : records)
        numbers.append(record.number);
    // From the last one up, so that the places of those still to go stay where they were.
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    // unique only removes adjacent repeats, so it needs the sort above. A repeated number would
    // otherwise remove a second, different record. Example: numbers 2, 5, 2 become 5, 2. Removing
    // record 5 at bytes 536 to 669 first leaves record 2 at bytes 134 to 267.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (const qint64 n : numbers)
        content->remove((n - 1) * AddressRecord::size, AddressRecord::size);
    // The change is named from the records as the caller read them.
    QList<AddressRecord> deleted;
    for (const NumberedRecord &record : records)
        deleted.append(record.asRead);
    return ChangeHistory::apply(file.m_file, AddressChange::deleted(deleted),
                                ChangeHistory::Way::Replace,
                                [&] { return file.m_file.replaceWith(*content); });
}

std::optional<FileError> AddressFile::append(const QString &fileName, const AddressRecord &record)
{
    return appendAll(fileName, record.toBytes(), AddressChange::added(record));
}

std::optional<FileError> AddressFile::appendAll(const QString &fileName, const QByteArray &records,
                                                const Change &change)
{
    // With nothing to append, it returns success without opening the file, so no history entry is
    // made.
    if (records.isEmpty())
        return std::nullopt;
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    return file.appendRecords(records, change);
}

std::optional<FileError> AddressFile::appendRecords(const QByteArray &records, const Change &change)
{
    return ChangeHistory::apply(m_file, change, ChangeHistory::Way::InPlace,
                                [&] { return m_file.append(records); });
}
