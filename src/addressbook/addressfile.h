#pragma once

#include "addressbook/addressrecord.h"
#include "files/datafiles.h"
#include "files/recordfile.h"
#include "history/change.h"

#include <QList>

// A file of address records: the address book "cimz.dat" or the own address "felad.dat".
class AddressFile {
public:
    static inline const QString &addressBook = DataFiles::addressBook;
    static inline const QString &ownAddress = DataFiles::ownAddress;

    explicit AddressFile(const QString &fileName = addressBook)
        : m_file(fileName, AddressRecord::size)
    {
    }

    std::optional<FileError> open(RecordFile::Access access = RecordFile::Access::ReadWrite)
    {
        return m_file.open(access);
    }
    bool isEmpty() const { return m_file.isEmpty(); }
    double count() const { return m_file.count(); }
    qint64 nextRecordNumber() const { return m_file.nextRecordNumber(); }
    // Whether record n is whole in the file.
    bool holds(qint64 n) const { return n >= 1 && n <= count(); }

    // Reads record n, which must be whole in the file.
    FileResult<AddressRecord> read(qint64 n);
    std::optional<FileError> write(qint64 n, const AddressRecord &record)
    {
        return m_file.write(n, record.toBytes());
    }
    std::optional<FileError> sync() { return m_file.sync(); }
    // Appends records (whole records, one after another) and waits until they are on disk: all of
    // them or, on any failure, none (see RecordFile::append). The file's content is kept in the
    // history first, as `change`; when it cannot be, nothing is appended.
    std::optional<FileError> appendRecords(const QByteArray &records, const Change &change);
    // The number of whole records the file holds.
    qint64 recordCount() const { return m_file.nextRecordNumber() - 1; }
    std::optional<FileError> scan(const std::function<void(qint64 n, QByteArrayView record)> &visit)
    {
        return m_file.scan(visit);
    }

    // How many whole addresses a data file of that size holds; nothing for a file of other
    // records (the envelope settings).
    static std::optional<qint64> addressCount(const QString &dataFile, qint64 size)
    {
        if (!DataFiles::holdsAddresses(dataFile))
            return std::nullopt;
        return size / AddressRecord::size;
    }

    // Opens the file and reads record n when the file holds it whole; nothing when it does not.
    static FileResult<std::optional<AddressRecord>> readRecord(const QString &fileName, qint64 n);
    // The changes below keep the file's content in the history first (see ChangeHistory::apply),
    // named by `change` or by what they do (see AddressChange); when it cannot be kept, the file
    // does not change.

    // Opens the file, writes record as record n and waits until it is on disk.
    static std::optional<FileError> writeRecord(const QString &fileName, qint64 n,
                                                const AddressRecord &record, const Change &change);
    // Writes record over record n, which must still hold exactly what was read, asRead; waits
    // until it is on disk. The file is locked from the check to the write.
    static std::optional<FileError> overwriteRecord(const QString &fileName, qint64 n,
                                                    const AddressRecord &asRead,
                                                    const AddressRecord &record);
    // A record as it was read, and its number.
    struct NumberedRecord {
        qint64 number = 0;
        AddressRecord asRead;
    };
    // Rewrites the file without the records given, each of which must still hold exactly what was
    // read: all of them go, or, when any one does not, none. The records after them move up. The
    // file is replaced in one step (see RecordFile::replaceWith) and locked from the check to the
    // replacement.
    static std::optional<FileError> deleteRecords(const QString &fileName,
                                                  const QList<NumberedRecord> &records);
    // Opens the file, writes record at the next record number and waits until it is on disk.
    static std::optional<FileError> append(const QString &fileName, const AddressRecord &record);
    // Appends records (whole records, one after another) in one locked write, synced once: all of
    // them or, on any failure, none (see RecordFile::append).
    static std::optional<FileError> appendAll(const QString &fileName, const QByteArray &records,
                                              const Change &change);

private:
    // Writes record n and waits until it is on disk, with its way back kept.
    std::optional<FileError> writeKept(qint64 n, const AddressRecord &record, const Change &change);
    // Whether record n still holds exactly asRead; a stale-record error when it does not.
    std::optional<FileError> recheck(qint64 n, const AddressRecord &asRead);

    RecordFile m_file;
};
