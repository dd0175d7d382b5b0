/*
 * Reads and writes a file of fixed-length records numbered from 1, where record n starts at byte
 * (n - 1) times the length. The file is opened unbuffered, so each read and write goes straight to
 * the descriptor that flock and fdatasync act on. A write keeps the bytes it covers and puts them
 * back if it fails. Append syncs after writing and cuts the file back on failure.
 */
#include "files/recordfile.h"

#include "files/wholefile.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

RecordFile::RecordFile(const QString &fileName, qint64 recordLength)
    : m_file(fileName)
    , m_recordLength(recordLength)
{
}

std::optional<FileError> RecordFile::open(Access access)
{
    // Read access to a file that does not exist opens it read-write, which creates an empty file;
    // every other access also opens read-write.
    const bool readOnly = access == Access::Read && m_file.exists();
    const auto mode = readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite;
    if (QFileInfo(m_file.fileName()).isDir()) {
        return FileError(FileError::Operation::Open, m_file.fileName(),
                         QString::fromLocal8Bit(std::strerror(EISDIR)));
    }
    if (!m_file.open(mode | QIODevice::Unbuffered))
        return error(FileError::Operation::Open);
    if (access == Access::Exclusive)
        return lock();
    return std::nullopt;
}

std::optional<FileError> RecordFile::lock()
{
    const QByteArray path = QFile::encodeName(m_file.fileName());
    // While flock waits, the name may come to stand for another file, and a lock on the old one
    // would guard nothing. So the loop reopens by name, which drops the old lock, and locks again
    // until the locked file and the named one share device and inode.
    for (;;) {
        if (::flock(m_file.handle(), LOCK_EX) != 0)
            return systemError(FileError::Operation::Open);
        struct stat held = {};
        struct stat named = {};
        if (::fstat(m_file.handle(), &held) == 0 && ::stat(path.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return std::nullopt;
        m_file.close();
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return error(FileError::Operation::Open);
    }
}

double RecordFile::count() const
{
    // A fraction shows a partial record at the end: 300 bytes of 134-byte records give about 2.24.
    return static_cast<double>(m_file.size()) / static_cast<double>(m_recordLength);
}

qint64 RecordFile::nextRecordNumber() const
{
    // With the same 300 bytes this gives 3, whose record starts at byte 268 and so writes over the
    // 32 partial bytes.
    return m_file.size() / m_recordLength + 1;
}

FileResult<QByteArray> RecordFile::read(qint64 n)
{
    if (!m_file.seek((n - 1) * m_recordLength))
        return error(FileError::Operation::Read);
    QByteArray record = m_file.read(m_recordLength);
    if (m_file.error() != QFileDevice::NoError)
        return error(FileError::Operation::Read);
    return record;
}

std::optional<FileError>
RecordFile::scan(const std::function<void(qint64 n, QByteArrayView record)> &visit)
{
    constexpr qint64 recordsPerBlock = 1024;
    // A trailing partial record is left out; 2500 whole records are read in blocks of 1024, 1024
    // and 452.
    const qint64 wholeRecords = m_file.size() / m_recordLength;
    if (!m_file.seek(0))
        return error(FileError::Operation::Read);
    QByteArray block;
    for (qint64 first = 1; first <= wholeRecords; first += recordsPerBlock) {
        const qint64 records = std::min(recordsPerBlock, wholeRecords - first + 1);
        block = m_file.read(records * m_recordLength);
        if (block.size() != records * m_recordLength)
            return error(FileError::Operation::Read);
        for (qint64 i = 0; i < records; ++i)
            visit(first + i, QByteArrayView(block).sliced(i * m_recordLength, m_recordLength));
    }
    return std::nullopt;
}

bool RecordFile::writeAt(qint64 position, const QByteArray &bytes)
{
    bool written = m_file.seek(position);
    // Loops because one write may take only part of the bytes; a write that takes none, or fails,
    // ends the loop with false.
    for (qint64 done = 0; written && done < bytes.size();) {
        const qint64 count = m_file.write(bytes.constData() + done, bytes.size() - done);
        written = count > 0;
        done += count;
    }
    return written;
}

std::optional<FileError> RecordFile::write(qint64 n, const QByteArray &records)
{
    Q_ASSERT(records.size() > 0 && records.size() % m_recordLength == 0);
    const qint64 sizeBefore = m_file.size();
    const qint64 position = (n - 1) * m_recordLength;
    // What the write covers of the file as it is, to be written back should the write stop
    // part way (a failing disk, or a full one where a kept version shares the file's blocks).
    const qint64 covered = std::clamp<qint64>(sizeBefore - position, 0, records.size());
    // In a 268-byte file of 134-byte records, writing two records at n = 2 covers 134 bytes and
    // extends the file by 134; writing at n = 3 covers nothing.
    QByteArray before;
    if (covered > 0) {
        if (!m_file.seek(position))
            return error(FileError::Operation::Read);
        before = m_file.read(covered);
        if (before.size() != covered)
            return error(FileError::Operation::Read);
    }
    if (writeAt(position, records))
        return std::nullopt;
    // This is taken before the restoring writes, so the reason is that of the failed write.
    // Restoring writes the old bytes back and cuts off any growth; only when both steps work is
    // the file as before and the error a plain Write.
    const FileError failure = error(FileError::Operation::Write);
    const bool takenBack = (before.isEmpty() || writeAt(position, before)) &&
                           (m_file.size() == sizeBefore || m_file.resize(sizeBefore));
    if (takenBack)
        return failure;
    return FileError(FileError::Operation::WriteCutShort, m_file.fileName(), failure.reason());
}

std::optional<FileError> RecordFile::append(const QByteArray &records)
{
    const qint64 sizeBefore = m_file.size();
    if (auto failure = write(nextRecordNumber(), records))
        return failure;
    const auto failure = sync();
    if (!failure)
        return std::nullopt;
    // Cut back, the file is as it was: the records were not added.
    m_file.resize(sizeBefore);
    return FileError(FileError::Operation::Write, failure->fileName(), failure->reason());
}

std::optional<FileError> RecordFile::sync()
{
    if (::fdatasync(m_file.handle()) == 0)
        return std::nullopt;
    return systemError(FileError::Operation::Sync);
}

FileResult<QByteArray> RecordFile::readAll()
{
    if (!m_file.seek(0))
        return error(FileError::Operation::Read);
    QByteArray content = m_file.readAll();
    if (content.size() != m_file.size())
        return error(FileError::Operation::Read);
    return content;
}

std::optional<FileError> RecordFile::replaceWith(const QByteArray &content)
{
    return WholeFile::replace(m_file.fileName(), content);
}

FileError RecordFile::error(FileError::Operation operation) const
{
    return FileError(operation, m_file.fileName(), m_file.errorString());
}

FileError RecordFile::systemError(FileError::Operation operation) const
{
    // errno must still hold the failed system call's value, so this is called straight after that
    // call, before anything else can change it.
    return FileError(operation, m_file.fileName(), QString::fromLocal8Bit(std::strerror(errno)));
}
