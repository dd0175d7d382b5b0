/*
 * Loads and stores the envelope settings file, whose record 1 is an EnvelopeOffsetsRecord.
 * storeGroup reads that record, changes one type's group and writes it back. The write goes
 * through ChangeHistory::apply as an in-place change, labelled with the type's number.
 */
#include "envelope/envelopesettingsfile.h"

#include "envelope/envelopetype.h"
#include "files/recordfile.h"
#include "history/changehistory.h"

namespace EnvelopeSettingsFile {

namespace {

FileResult<EnvelopeOffsetsRecord> readRecord(RecordFile &file)
{
    const FileResult<QByteArray> bytes = file.read(1);
    if (!bytes)
        return *bytes.error();
    return EnvelopeOffsetsRecord::fromBytes(*bytes);
}

} // namespace

FileResult<EnvelopeOffsetsRecord> load()
{
    RecordFile file(fileName, EnvelopeOffsetsRecord::size);
    if (auto error = file.open(RecordFile::Access::Read))
        return *error;
    return readRecord(file);
}

std::optional<FileError> storeGroup(int envelopeType, const EnvelopeOffsets &offsets)
{
    RecordFile file(fileName, EnvelopeOffsetsRecord::size);
    // The file stays open with exclusive access from the read below through to the write, so no
    // other opening comes between them.
    if (auto error = file.open(RecordFile::Access::Exclusive))
        return error;
    FileResult<EnvelopeOffsetsRecord> record = readRecord(file);
    if (!record)
        return record.error();
    // An invalid type still writes the record back unchanged, with a change that has an empty
    // label.
    if (EnvelopeType::isValid(envelopeType))
        record->setGroup(envelopeType, offsets);
    const Change change{Change::Kind::EnvelopeOffsets,
                        EnvelopeType::isValid(envelopeType)
                            ? QStringLiteral("%1. boríték").arg(envelopeType)
                            : QString()};
    return ChangeHistory::apply(file, change, ChangeHistory::Way::InPlace,
                                [&]() -> std::optional<FileError> {
                                    if (auto error = file.write(1, record->toBytes()))
                                        return error;
                                    // The result of sync is returned, so a failure to flush counts
                                    // as the store's own error.
                                    return file.sync();
                                });
}

} // namespace EnvelopeSettingsFile
