#pragma once

#include "addressbook/addressrecord.h"

#include <QByteArray>

// Writes address records as vCard 4.0, one card each: FN with the name, N with the name's first
// word as the family name and the rest as the given name (Hungarian order; titles such as "Dr."
// before them as the prefix), ORG with the second name line where one is stored, and ADR with the
// street, town and postcode (the country left empty). Fields lose the spaces that pad them; lines
// end in CR LF and fold at 75 octets.
class VCardWriter {
public:
    void add(const AddressRecord &record);
    // The cards of the records added so far.
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
