/*
 * Converts a cim_rekord between its five texts and its 134-byte on-disk form. The field widths,
 * order and padding are the same as in AddressRecord.
 */
#include "addressbook/cim_rekord.h"

#include "files/codepage.h"
#include "files/fieldtext.h"

namespace {

// This order must match Texts and the member order used in withTexts; changing one alone would
// shift the fields on disk.
constexpr std::array<int, 5> widths{cim_rekord::nev1Width, cim_rekord::nev2Width,
                                    cim_rekord::helysegWidth, cim_rekord::utcaWidth,
                                    cim_rekord::irszamWidth};

cim_rekord withTexts(const cim_rekord::Texts &texts)
{
    return {texts[0], texts[1], texts[2], texts[3], texts[4]};
}

} // namespace

cim_rekord cim_rekord::fromTexts(const Texts &texts)
{
    Texts fields;
    // Each text is fitted to its field width, so a value built from texts compares equal to the
    // same value read back from bytes.
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = FieldText::stored(texts[i], widths[i]);
    return withTexts(fields);
}

cim_rekord cim_rekord::fromBytes(QByteArrayView record)
{
    Q_ASSERT(record.size() == size);
    Texts fields;
    qsizetype offset = 0;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The offsets run 0, 35, 70, 90 and 130, and their widths sum to size, 134.
        fields[i] = CodePage::decode(record.sliced(offset, widths[i]));
        offset += widths[i];
    }
    return withTexts(fields);
}

cim_rekord::Texts cim_rekord::singleLine(Texts texts)
{
    for (QString &text : texts)
        text = FieldText::singleLine(text);
    return texts;
}

QByteArray cim_rekord::toBytes() const
{
    const Texts fields = texts();
    QByteArray bytes;
    bytes.reserve(size);
    for (std::size_t i = 0; i < fields.size(); ++i)
        bytes += FieldText::bytes(fields[i], widths[i]);
    return bytes;
}
