#include "addressbook/addressfile.h"

std::optional<FileError> AddressFile::read(qint64 n, cim_rekord &rekord)
{
    QByteArray bytes;
    if (auto error = m_file.read(n, bytes))
        return error;
    if (bytes.size() != cim_rekord::size) {
        return FileError(FileError::Operation::Read, m_file.fileName(),
                         QStringLiteral("a fájl rövidebb a vártnál"));
    }
    rekord = cim_rekord::fromBytes(bytes);
    return std::nullopt;
}

std::optional<FileError> AddressFile::readRecord(const QString &fileName, qint64 n,
                                                 std::optional<cim_rekord> &rekord)
{
    rekord.reset();
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Read))
        return error;
    if (!file.holds(n))
        return std::nullopt;
    cim_rekord read;
    if (auto error = file.read(n, read))
        return error;
    rekord = read;
    return std::nullopt;
}

std::optional<FileError> AddressFile::writeRecord(const QString &fileName, qint64 n,
                                                  const cim_rekord &rekord)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    if (auto error = file.write(n, rekord))
        return error;
    return file.sync();
}

std::optional<FileError> AddressFile::recheck(qint64 n, const cim_rekord &asRead)
{
    if (!holds(n))
        return FileError::staleRecord(m_file.fileName(), n, true);
    cim_rekord onDisk;
    if (auto error = read(n, onDisk))
        return error;
    if (onDisk != asRead)
        return FileError::staleRecord(m_file.fileName(), n, false);
    return std::nullopt;
}

std::optional<FileError> AddressFile::overwriteRecord(const QString &fileName, qint64 n,
                                                      const cim_rekord &asRead,
                                                      const cim_rekord &rekord)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    if (auto error = file.recheck(n, asRead))
        return error;
    if (auto error = file.write(n, rekord))
        return error;
    return file.sync();
}

std::optional<FileError> AddressFile::deleteRecord(const QString &fileName, qint64 n,
                                                   const cim_rekord &asRead)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    if (auto error = file.recheck(n, asRead))
        return error;
    QByteArray content;
    if (auto error = file.m_file.readAll(content))
        return error;
    content.remove((n - 1) * cim_rekord::size, cim_rekord::size);
    return file.m_file.replaceWith(content);
}

std::optional<FileError> AddressFile::append(const QString &fileName, const cim_rekord &rekord)
{
    return appendAll(fileName, rekord.toBytes());
}

std::optional<FileError> AddressFile::appendAll(const QString &fileName, const QByteArray &records)
{
    if (records.isEmpty())
        return std::nullopt;
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    return file.m_file.append(records);
}
