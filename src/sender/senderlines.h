#pragma once

#include "addressbook/addressrecord.h"

#include <QString>
#include <array>

// The four lines of the sender block, as the sender boxes show them.
struct SenderLines {
    std::array<QString, 4> lines;

    // The lines of an address-book record. The sender block has no postcode line, so the
    // postcode goes in front of the town: into the third line when the record has a second name
    // line, otherwise the postcode and town move up into the second line and the street follows.
    static SenderLines fromAddressRecord(const AddressRecord &record);
    // The lines of the own address record: its first four fields as stored.
    static SenderLines fromOwnAddress(const AddressRecord &record);
    // The own address record of these lines: cut to the field widths, with an empty postcode.
    AddressRecord toOwnAddress() const;

    friend bool operator==(const SenderLines &, const SenderLines &) = default;
};
