/*
 * Fuzzes the vCard reader: whatever addresses it reads from any bytes must pass the import checks,
 * and once written as vCard and read again they must give back the same records.
 */
#include "exchange/vcardreader.h"
#include "exchange/vcardwriter.h"
#include "exchangeoracle.h"

// Any bytes as a vCard file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkImport<VCardWriter>(VCardReader::read(bytes).addresses, [](const QByteArray &written) {
        return VCardReader::read(written).addresses;
    });
    return 0;
}
