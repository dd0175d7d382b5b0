#include "envelope/envelopesettingsfile.h"

#include "envelope/envelopetype.h"
#include "files/recordfile.h"

namespace EnvelopeSettingsFile {

namespace {

std::optional<FileError> readRecord(RecordFile &file, meret_rekord &rekord)
{
    QByteArray bytes;
    if (auto error = file.read(1, bytes))
        return error;
    rekord = meret_rekord::fromBytes(bytes);
    return std::nullopt;
}

} // namespace

std::optional<FileError> load(meret_rekord &rekord)
{
    rekord = {};
    RecordFile file(fileName, meret_rekord::size);
    if (auto error = file.open(RecordFile::Access::Read))
        return error;
    return readRecord(file, rekord);
}

std::optional<FileError> storeGroup(int tipus, const EnvelopeOffsets &offsets)
{
    RecordFile file(fileName, meret_rekord::size);
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    meret_rekord rekord;
    if (auto error = readRecord(file, rekord))
        return error;
    if (EnvelopeType::isValid(tipus))
        rekord.setGroup(tipus, offsets);
    if (auto error = file.write(1, rekord.toBytes()))
        return error;
    return file.sync();
}

} // namespace EnvelopeSettingsFile
