#pragma once

#include "addressbook/addressrecord.h"

#include <QByteArray>

// Writes address records as CSV for spreadsheets: UTF-8 with a byte order mark (so that accents
// open correctly), semicolons, RFC 4180 quoting, CR LF line ends and a Hungarian header line. Each
// field loses the spaces that pad it; leading spaces stay. A field that a spreadsheet would run as
// a formula is guarded (see FormulaGuard).
class CsvWriter {
public:
    CsvWriter();

    void add(const AddressRecord &record);
    // The file so far: the header line and a line for each record added.
    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};
