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

    meret_rekord rekord;
    if (EnvelopeSettingsFile::load(rekord))
        std::abort();
    const QByteArray padded =
        before.left(meret_rekord::size).leftJustified(meret_rekord::size, '\0');
    if (rekord.toBytes() != padded)
        std::abort();

    const int tipus = size > 0 ? data[0] % 4 : 1;
    const EnvelopeOffsets offsets{-1, 2, -300, 32767};
    if (EnvelopeSettingsFile::storeGroup(tipus, offsets))
        std::abort();
    meret_rekord expected = meret_rekord::fromBytes(before);
    if (tipus >= 1)
        expected.setGroup(tipus, offsets);
    if (readFuzzFile(EnvelopeSettingsFile::fileName) !=
        expected.toBytes() + before.mid(meret_rekord::size))
        std::abort();
    return 0;
}
