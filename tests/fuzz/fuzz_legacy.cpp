#include "addressbook/addressfile.h"
#include "fuzzdir.h"
#include "import/legacyimport.h"

#include <cstdlib>

// Any bytes as the legacy file: the import appends exactly the records it reports, each one the
// conversion of its legacy record in the layout of the file's first record, and stops at the
// first record that is no line in that layout.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    enterFuzzDir();
    QFile::remove(AddressFile::addressBook);
    writeFuzzFile(LegacyImport::fileName, data, size);
    const QByteArray legacy = readFuzzFile(LegacyImport::fileName);

    const LegacyImport::Result result = LegacyImport::run();
    if (result.error)
        std::abort();
    QByteArray expected;
    qint64 unreadable = 0;
    const auto layout = LegacyImport::layoutOf(legacy);
    for (qsizetype i = 0; i + LegacyImport::recordLength <= legacy.size();
         i += LegacyImport::recordLength) {
        const auto record = LegacyImport::convert(
            QByteArrayView(legacy).sliced(i, LegacyImport::recordLength), layout);
        if (!record) {
            unreadable = i / LegacyImport::recordLength + 1;
            break;
        }
        expected += record->toBytes();
    }
    if (readFuzzFile(AddressFile::addressBook) != expected ||
        result.unreadableRecord != unreadable ||
        result.appended != expected.size() / AddressRecord::size)
        std::abort();
    if (readFuzzFile(LegacyImport::fileName) != legacy)
        std::abort();
    return 0;
}
