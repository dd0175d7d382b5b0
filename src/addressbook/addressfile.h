#pragma once

#include "addressbook/cim_rekord.h"
#include "files/recordfile.h"

#include <QList>

// A file of address records: the address book "cimz.dat" or the own address "felad.dat".
class AddressFile {
public:
    static inline const QString addressBook = QStringLiteral("cimz.dat");
    static inline const QString ownAddress = QStringLiteral("felad.dat");

    explicit AddressFile(const QString &fileName = addressBook)
        : m_file(fileName, cim_rekord::size)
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
    std::optional<FileError> read(qint64 n, cim_rekord &rekord);
    std::optional<FileError> write(qint64 n, const cim_rekord &rekord)
    {
        return m_file.write(n, rekord.toBytes());
    }
    std::optional<FileError> sync() { return m_file.sync(); }
    std::optional<FileError> scan(const std::function<void(qint64 n, QByteArrayView record)> &visit)
    {
        return m_file.scan(visit);
    }

    // Opens the file and reads record n into rekord when the file holds it whole; rekord is
    // left empty when it does not.
    static std::optional<FileError> readRecord(const QString &fileName, qint64 n,
                                               std::optional<cim_rekord> &rekord);
    // Opens the file, writes rekord as record n and waits until it is on disk.
    static std::optional<FileError> writeRecord(const QString &fileName, qint64 n,
                                                const cim_rekord &rekord);
    // Writes rekord over record n, which must still hold exactly what was read, asRead; waits
    // until it is on disk. The file is locked from the check to the write.
    static std::optional<FileError> overwriteRecord(const QString &fileName, qint64 n,
                                                    const cim_rekord &asRead,
                                                    const cim_rekord &rekord);
    // Rewrites the file without record n, which must still hold exactly what was read, asRead;
    // the records after it move up by one. The file is replaced in one step (see
    // RecordFile::replaceWith) and locked from the check to the replacement.
    static std::optional<FileError> deleteRecord(const QString &fileName, qint64 n,
                                                 const cim_rekord &asRead);
    // Opens the file, writes rekord at the next record number and waits until it is on disk.
    static std::optional<FileError> append(const QString &fileName, const cim_rekord &rekord);
    // Appends records (whole records, one after another) in one locked write, synced once: all of
    // them or, on any failure, none (see RecordFile::append).
    static std::optional<FileError> appendAll(const QString &fileName, const QByteArray &records);

private:
    // Whether record n still holds exactly asRead; a stale-record error when it does not.
    std::optional<FileError> recheck(qint64 n, const cim_rekord &asRead);

    RecordFile m_file;
};
