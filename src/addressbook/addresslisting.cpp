#include "addressbook/addresslisting.h"

#include "addressbook/addressfile.h"
#include "addressbook/listline.h"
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
    if (CodePage::decode(bytes) != trimmed)
        return std::nullopt;
    for (char &byte : bytes)
        byte = CodePage::toUpper(byte);
    return bytes;
}

} // namespace

bool AddressListing::nameBeginsWith(QByteArrayView nev1, QByteArrayView upperKey)
{
    if (upperKey.size() > nev1.size())
        return false;
    for (qsizetype i = 0; i < upperKey.size(); ++i) {
        if (CodePage::toUpper(nev1[i]) != upperKey[i])
            return false;
    }
    return true;
}

std::optional<FileError> AddressListing::find(const QString &key, ListOrder &order,
                                              AddressListing &listing)
{
    listing = {};
    AddressFile file;
    if (auto error = file.open(RecordFile::Access::Read))
        return error;
    const std::optional<QByteArray> upperKey = upperKeyBytes(key);
    if (file.isEmpty() || !upperKey)
        return std::nullopt;

    QByteArray names;
    names.reserve(static_cast<qsizetype>(file.count()) * cim_rekord::nev1Width);
    std::vector<qint64> matches;
    auto error = file.scan([&](qint64 n, QByteArrayView record) {
        const QByteArrayView nev1 = record.first(cim_rekord::nev1Width);
        names.append(nev1);
        if (nameBeginsWith(nev1, *upperKey))
            matches.push_back(n);
    });
    if (!error && !matches.empty()) {
        listing.lastMatch = matches.back();
        error = file.read(listing.lastMatch, listing.lastRecord);
    }
    if (error) {
        listing = {};
        return error;
    }

    QString name;
    listing.lines.reserve(static_cast<qsizetype>(matches.size()));
    for (qint64 n : order.sorted(names, matches)) {
        CodePage::decodeInto(
            QByteArrayView(names).sliced((n - 1) * cim_rekord::nev1Width, cim_rekord::nev1Width),
            name);
        listing.lines.append(ListLine::of(name, n));
    }
    return std::nullopt;
}
