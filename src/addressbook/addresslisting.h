#pragma once

#include "addressbook/cim_rekord.h"
#include "files/fileerror.h"

#include <QStringList>
#include <optional>

class ListOrder;

// What a listing of the address book found: the sorted list lines of every matching record, and
// the last match in file order, which the window brings into its boxes.
struct AddressListing {
    QStringList lines;
    qint64 lastMatch = 0;
    cim_rekord lastRecord;

    // Lists the records of "cimz.dat" whose name begins with the key, compared upper-cased
    // after trimming the key's spaces; an empty key lists every record. A missing file is
    // created empty and lists nothing. order sorts the lines and remembers the book's order.
    static std::optional<FileError> find(const QString &key, ListOrder &order,
                                         AddressListing &listing);

    // Whether the stored name (its 35 field bytes) begins with the upper-cased key bytes.
    static bool nameBeginsWith(QByteArrayView nev1, QByteArrayView upperKey);
};
