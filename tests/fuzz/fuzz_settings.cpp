#include "envelope/envelopesettingsfile.h"
#include "fuzzdir.h"

#include <cstdlib>

// Any bytes as the settings file: loading reads the bytes that are there and zero for the rest,
// and storing a group changes only that group's eight bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    enterFuzzDir();
    writeFuzzFile(EnvelopeSettingsFile::fileName, data, size);
    const QByteArray before = readFuzzFile(EnvelopeSettingsFile::fileName);

    const FileResult<EnvelopeOffsetsRecord> record = EnvelopeSettingsFile::load();
    if (!record)
        std::abort();
    const QByteArray padded =
        before.left(EnvelopeOffsetsRecord::size).leftJustified(EnvelopeOffsetsRecord::size, '\0');
    if (record->toBytes() != padded)
        std::abort();

    const int envelopeType = size > 0 ? data[0] % 4 : 1;
    const EnvelopeOffsets offsets{-1, 2, -300, 32767};
    if (EnvelopeSettingsFile::storeGroup(envelopeType, offsets))
        std::abort();
    EnvelopeOffsetsRecord expected = EnvelopeOffsetsRecord::fromBytes(before);
    if (envelopeType >= 1)
        expected.setGroup(envelopeType, offsets);
    if (readFuzzFile(EnvelopeSettingsFile::fileName) !=
        expected.toBytes() + before.mid(EnvelopeOffsetsRecord::size))
        std::abort();
    return 0;
}
