#include "addressbook/addressfile.h"
#include "exchange/importplan.h"
#include "fuzzdir.h"
#include "import/legacyimport.h"

#include <QSet>

#include <cstdlib>

// Any bytes as the legacy file: the import appends exactly the records it reports, each one the
// conversion of its legacy record in the layout of the file's first record, each address once,
// and stops at the first record that is no line in that layout.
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
    QSet<QString> present;
    qint64 duplicates = 0;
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
        if (!present.contains(ImportPlan::identity(*record))) {
            present.insert(ImportPlan::identity(*record));
            expected += record->toBytes();
        } else {
            ++duplicates;
        }
    }
    if (readFuzzFile(AddressFile::addressBook) != expected ||
        result.unreadableRecord != unreadable || result.duplicates != duplicates ||
        result.appended != expected.size() / AddressRecord::size)
        std::abort();
    if (readFuzzFile(LegacyImport::fileName) != legacy)
        std::abort();
    return 0;
}
