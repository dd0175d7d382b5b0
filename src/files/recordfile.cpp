#include "files/recordfile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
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
    return static_cast<double>(m_file.size()) / static_cast<double>(m_recordLength);
}

qint64 RecordFile::nextRecordNumber() const
{
    return m_file.size() / m_recordLength + 1;
}

std::optional<FileError> RecordFile::read(qint64 n, QByteArray &record)
{
    record.clear();
    if (!m_file.seek((n - 1) * m_recordLength))
        return error(FileError::Operation::Read);
    record = m_file.read(m_recordLength);
    if (m_file.error() != QFileDevice::NoError)
        return error(FileError::Operation::Read);
    return std::nullopt;
}

std::optional<FileError>
RecordFile::scan(const std::function<void(qint64 n, QByteArrayView record)> &visit)
{
    constexpr qint64 recordsPerBlock = 1024;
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

std::optional<FileError> RecordFile::write(qint64 n, const QByteArray &record)
{
    Q_ASSERT(record.size() == m_recordLength);
    const qint64 sizeBefore = m_file.size();
    const qint64 position = (n - 1) * m_recordLength;
    bool written = m_file.seek(position);
    for (qint64 done = 0; written && done < record.size();) {
        const qint64 count = m_file.write(record.constData() + done, record.size() - done);
        written = count > 0;
        done += count;
    }
    if (written)
        return std::nullopt;
    const FileError failure = error(FileError::Operation::Write);
    if (position + m_recordLength > sizeBefore)
        m_file.resize(sizeBefore);
    return failure;
}

std::optional<FileError> RecordFile::sync()
{
    if (::fdatasync(m_file.handle()) == 0)
        return std::nullopt;
    return systemError(FileError::Operation::Write);
}

std::optional<FileError> RecordFile::readAll(QByteArray &content)
{
    if (!m_file.seek(0))
        return error(FileError::Operation::Read);
    content = m_file.readAll();
    if (content.size() != m_file.size())
        return error(FileError::Operation::Read);
    return std::nullopt;
}

std::optional<FileError> RecordFile::replaceWith(const QByteArray &content)
{
    const QString name = m_file.fileName();
    QSaveFile replacement(name);
    // Everything is checked before the rename: a full disk shows at the flush or the sync.
    const bool written = replacement.open(QIODevice::WriteOnly) &&
                         replacement.write(content) == content.size() && replacement.flush() &&
                         ::fdatasync(replacement.handle()) == 0;
    if (!written) {
        const QString reason = replacement.error() != QFileDevice::NoError
                                   ? replacement.errorString()
                                   : QString::fromLocal8Bit(std::strerror(errno));
        replacement.cancelWriting();
        return FileError(FileError::Operation::Write, name, reason);
    }
    if (!replacement.commit())
        return FileError(FileError::Operation::Write, name, replacement.errorString());
    // The rename is on disk only once the folder is.
    const QByteArray folder = QFile::encodeName(QFileInfo(name).absolutePath());
    const int folderHandle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    const bool folderSynced = folderHandle >= 0 && ::fsync(folderHandle) == 0;
    if (folderHandle >= 0)
        ::close(folderHandle);
    if (!folderSynced)
        return systemError(FileError::Operation::Write);
    return std::nullopt;
}

FileError RecordFile::error(FileError::Operation operation) const
{
    return FileError(operation, m_file.fileName(), m_file.errorString());
}

FileError RecordFile::systemError(FileError::Operation operation) const
{
    return FileError(operation, m_file.fileName(), QString::fromLocal8Bit(std::strerror(errno)));
}
