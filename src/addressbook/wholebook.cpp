/*
 * Reads the whole address book in one scan into two buffers, one of name fields and one of whole
 * records. It then orders the record numbers with a new ListOrder and cuts each record out of the
 * record buffer in that order. A ListOrder without a store keeps nothing past this call, so each
 * call sorts the whole book again.
 */
#include "addressbook/wholebook.h"

#include "addressbook/addressfile.h"
#include "addressbook/listorder.h"
#include "work/workprogress.h"

namespace WholeBook {

FileResult<QList<AddressRecord>> inListOrder(const QString &fileName, WorkProgress *progress)
{
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Read))
        return *error;
    const qint64 count = file.recordCount();
    if (progress)
        progress->start(QStringLiteral("A címjegyzék beolvasása"), count, QStringLiteral("cím"));
    QByteArray names;
    QByteArray records;
    names.reserve(count * AddressRecord::nameWidth);
    records.reserve(count * AddressRecord::size);
    std::vector<qint64> numbers;
    numbers.reserve(count);
    // Progress is advanced only on every 1024th record, which keeps the updates cheap on a large
    // book.
    if (auto error = file.scan([&](qint64 n, QByteArrayView record) {
            names.append(record.first(AddressRecord::nameWidth));
            records.append(record);
            numbers.push_back(n);
            if (progress && n % 1024 == 0)
                progress->advance(n);
        }))
        return *error;
    if (progress) {
        // A cancelled read returns an empty list rather than an error.
        if (progress->isCancelled())
            return QList<AddressRecord>();
        progress->advance(count);
    }
    QList<AddressRecord> book;
    book.reserve(count);
    for (const qint64 n : ListOrder().sorted(names, numbers))
        book.append(AddressRecord::fromBytes(
            QByteArrayView(records).sliced((n - 1) * AddressRecord::size, AddressRecord::size)));
    return book;
}

} // namespace WholeBook
