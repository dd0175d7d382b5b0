/*
 * Maps address records to the four sender lines and back. Only fromAddressRecord reorders fields,
 * folding the postcode into the town line.
 */
#include "sender/senderlines.h"

#include "files/fieldtext.h"

SenderLines SenderLines::fromAddressRecord(const AddressRecord &record)
{
    const QString postcodeAndTown = record.postcode + u' ' + record.town;
    // For example, with no second name, "Kiss", 7621 and Pécs give {"Kiss", "7621 Pécs", street,
    // ""}.
    if (!FieldText::trimmed(record.name2).isEmpty())
        return {{record.name, record.name2, postcodeAndTown, record.street}};
    return {{record.name, postcodeAndTown, record.street, QString()}};
}

SenderLines SenderLines::fromOwnAddress(const AddressRecord &record)
{
    return {{record.name, record.name2, record.town, record.street}};
}

AddressRecord SenderLines::toOwnAddress() const
{
    // The fifth field, the postcode, is stored empty.
    return AddressRecord::fromTexts({lines[0], lines[1], lines[2], lines[3], QString()});
}
