/*
 * Converts an address between its five texts and its 134-byte on-disk form. The fields are walked
 * in one shared order of widths, so byte offsets and field indexes stay aligned.
 */
#include "addressbook/addressrecord.h"

#include "files/codepage.h"
#include "files/fieldtext.h"

namespace {

// This order must match Texts and the member order used in withTexts; changing one alone would
// shift the fields on disk.
constexpr std::array<int, 5> widths{AddressRecord::nameWidth, AddressRecord::name2Width,
                                    AddressRecord::townWidth, AddressRecord::streetWidth,
                                    AddressRecord::postcodeWidth};

AddressRecord withTexts(const AddressRecord::Texts &texts)
{
    return {texts[0], texts[1], texts[2], texts[3], texts[4]};
}

} // namespace

AddressRecord AddressRecord::fromTexts(const Texts &texts)
{
    Texts fields;
    // Each text is fitted to its field width before storing, so a record built from box texts
    // compares equal to the same record read back.
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = FieldText::stored(texts[i], widths[i]);
    return withTexts(fields);
}

AddressRecord AddressRecord::fromBytes(QByteArrayView record)
{
    Q_ASSERT(record.size() == size);
    Texts fields;
    qsizetype offset = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The offsets run 0, 35, 70, 90 and 130, and the postcode ends at byte 134.
        fields[i] = CodePage::decode(record.sliced(offset, widths[i]));
        offset += widths[i];
    }
    return withTexts(fields);
}

AddressRecord::Texts AddressRecord::singleLine(Texts texts)
{
    for (QString &text : texts)
        text = FieldText::singleLine(text);
    return texts;
}

QByteArray AddressRecord::toBytes() const
{
    const Texts fields = texts();
    QByteArray bytes;
    bytes.reserve(size);
    for (std::size_t i = 0; i < fields.size(); ++i)
        bytes += FieldText::bytes(fields[i], widths[i]);
    return bytes;
}
