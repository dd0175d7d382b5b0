/*
 * Lists the address-book records whose name starts with a key. One read-only scan collects every
 * record's name bytes in file order, along with the numbers that match. The last match is then
 * read whole, and ListOrder sorts the match numbers against the collected names to build the rows.
 * Matching compares raw code-page bytes, upper-cased on both sides.
 */
#include "addressbook/addresslisting.h"

#include "addressbook/addressfile.h"
#include "addressbook/listorder.h"
#include "files/codepage.h"
#include "files/fieldtext.h"

namespace {

// The key in the code page, upper-cased; nullopt when it holds a character that no stored name
// can hold, so that nothing matches.
std::optional<QByteArray> upperKeyBytes(const QString &key)
{
    const QString trimmed = FieldText::trimmed(key);
    QByteArray bytes = CodePage::encode(trimmed);
    // If the round trip changes the text, encode could not represent a character, so no stored
    // name could match.
    if (CodePage::decode(bytes) != trimmed)
        return std::nullopt;
    for (char &byte : bytes)
        byte = CodePage::toUpper(byte);
    return bytes;
}

} // namespace

bool AddressListing::nameBeginsWith(QByteArrayView name, QByteArrayView upperKey)
{
    // An empty key has size zero, so every name begins with it and the whole book is listed.
    if (upperKey.size() > name.size())
        return false;
    for (qsizetype i = 0; i < upperKey.size(); ++i) {
        if (CodePage::toUpper(name[i]) != upperKey[i])
            return false;
    }
    return true;
}

FileResult<AddressListing> AddressListing::find(const QString &key, ListOrder &order)
{
    AddressFile file;
    if (auto error = file.open(RecordFile::Access::Read))
        return *error;
    const std::optional<QByteArray> upperKey = upperKeyBytes(key);
    // An empty file or an unencodable key gives an empty listing, not an error.
    if (file.isEmpty() || !upperKey)
        return AddressListing();

    QByteArray names;
    names.reserve(static_cast<qsizetype>(file.count()) * AddressRecord::nameWidth);
    std::vector<qint64> matches;
    if (auto error = file.scan([&](qint64 n, QByteArrayView record) {
            const QByteArrayView name = record.first(AddressRecord::nameWidth);
            names.append(name);
            if (nameBeginsWith(name, *upperKey))
                matches.push_back(n);
        }))
        return *error;
    AddressListing listing;
    if (!matches.empty()) {
        listing.lastMatch = matches.back();
        FileResult<AddressRecord> last = file.read(listing.lastMatch);
        if (!last)
            return *last.error();
        listing.lastRecord = *std::move(last);
    }

    listing.rows.reserve(static_cast<qsizetype>(matches.size()));
    for (qint64 n : order.sorted(names, matches)) {
        // names holds nameWidth bytes per record in file order, so the name of record n starts at
        // byte (n - 1) * 35; for example, record 3 starts at byte 70.
        listing.rows.append(
            {n, CodePage::decode(QByteArrayView(names).sliced((n - 1) * AddressRecord::nameWidth,
                                                              AddressRecord::nameWidth))});
    }
    return listing;
}
