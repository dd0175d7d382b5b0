#include "exchange/csvreader.h"
#include "exchange/csvwriter.h"
#include "exchangeoracle.h"

// Any bytes as a CSV file. Our own export always has its header understood.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const CsvReader::Result result = CsvReader::read(bytes);
    if (!result.recognised && !result.addresses.isEmpty())
        std::abort();
    checkImport<CsvWriter>(result.addresses, [](const QByteArray &written) {
        const CsvReader::Result again = CsvReader::read(written);
        if (!again.recognised || again.skippedLines != 0)
            std::abort();
        return again.addresses;
    });
    return 0;
}
