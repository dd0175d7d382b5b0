#pragma once

#include "files/fileerror.h"
#include "files/fileresult.h"

#include <QByteArray>
#include <QFile>
#include <functional>
#include <optional>

// A file of fixed-length records numbered from 1, opened by its bare name in the current
// directory. Every operation reports a refusal of the system as a FileError instead of
// carrying on; the file is closed when the object goes out of scope.
class RecordFile {
public:
    enum class Access {
        Read,
        ReadWrite,
        // Read and write, with the file locked against every other copy of the program until it
        // is closed: for a change that reads before it writes. Held for one operation only.
        Exclusive,
    };

    RecordFile(const QString &fileName, qint64 recordLength);

    // Opens the file, creating it empty when missing. Reading alone does not need write
    // permission on an existing file.
    std::optional<FileError> open(Access access = Access::ReadWrite);

    QString fileName() const { return m_file.fileName(); }
    // The open file's descriptor, for what the system does with a whole file (copy, state).
    int handle() const { return m_file.handle(); }
    // The file length in records, as a real number: a trailing fragment counts as a fraction.
    double count() const;
    bool isEmpty() const { return m_file.size() == 0; }
    // The place of an append: one past the last whole record. A trailing fragment is never a
    // record, so an append writes over it rather than after it, where the fragment would pad
    // out into a record of garbage.
    qint64 nextRecordNumber() const;

    // Reads record n (n >= 1); near the end of the file the result may be shorter.
    FileResult<QByteArray> read(qint64 n);
    // Calls visit with every whole record from the first, in file order; a trailing fragment
    // shorter than a record is never visited.
    std::optional<FileError>
    scan(const std::function<void(qint64 n, QByteArrayView record)> &visit);
    // Writes one or more whole records from record n on. A write that fails part way is taken
    // back: the bytes it covered are written back and the file cut to its previous length, so no
    // fragment of a record stays behind, and the error is a Write (the file did not change).
    // Where the system refuses that too, the error is a WriteCutShort.
    std::optional<FileError> write(qint64 n, const QByteArray &records);
    // Writes one or more whole records at the next record number and waits until they are on
    // disk; on any failure the file goes back to its previous length, so all of them are added
    // or none.
    std::optional<FileError> append(const QByteArray &records);
    // Waits until everything written is on disk; a handler calls it before it reports success. A
    // failure is unconfirmed (see FileError::changedFile): what was written stays in the file.
    std::optional<FileError> sync();

    // The whole file as it is now, trailing fragment included.
    FileResult<QByteArray> readAll();
    // Puts content in the file's place in one step (see WholeFile::replace). The file stays open
    // and locked as it was.
    std::optional<FileError> replaceWith(const QByteArray &content);

private:
    // Writes the bytes at the position; false when the system stops it part way.
    bool writeAt(qint64 position, const QByteArray &bytes);
    FileError error(FileError::Operation operation) const;
    FileError systemError(FileError::Operation operation) const;
    // Waits for the lock, then makes sure it is the file that now has the name: a file replaced
    // meanwhile (by a delete) is opened and locked again.
    std::optional<FileError> lock();

    QFile m_file;
    qint64 m_recordLength;
};
