#include "addressbook/addressfile.h"
#include "addressbook/addresslisting.h"
#include "addressbook/listorder.h"
#include "fuzzdir.h"

#include <cstdlib>

// Any bytes as the address book: listing and searching never fail, every whole record reads
// back and writes out to the same bytes, and an append lands as one whole record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    enterFuzzDir();
    writeFuzzFile(AddressFile::addressBook, data, size);
    const QByteArray before = readFuzzFile(AddressFile::addressBook);

    ListOrder order;
    const QString key = QString::fromLatin1(before.left(3));
    if (!AddressListing::find(key, order))
        std::abort();
    const FileResult<AddressListing> listing = AddressListing::find(QString(), order);
    if (!listing || listing->rows.size() != before.size() / AddressRecord::size)
        std::abort();

    for (qsizetype offset = 0; offset + AddressRecord::size <= before.size();
         offset += AddressRecord::size) {
        const QByteArray record = before.mid(offset, AddressRecord::size);
        if (AddressRecord::fromBytes(record).toBytes() != record)
            std::abort();
    }

    const AddressRecord appended =
        AddressRecord::fromTexts({QString::fromUtf8(before.left(60)), {}, "Győr", {}, "9021"});
    if (AddressFile::append(AddressFile::addressBook, appended))
        std::abort();
    const QByteArray after = readFuzzFile(AddressFile::addressBook);
    const qsizetype whole = before.size() / AddressRecord::size * AddressRecord::size;
    if (after != before.left(whole) + appended.toBytes())
        std::abort();
    return 0;
}
