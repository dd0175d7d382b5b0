#pragma once

#include "addressbook/addressrecord.h"
#include "addressbook/listedaddress.h"
#include "files/fileresult.h"

class ListOrder;

// What a listing of the address book found: the sorted rows of every matching record, and the
// last match in file order, which the window brings into its boxes.
struct AddressListing {
    ListedAddresses rows;
    qint64 lastMatch = 0;
    AddressRecord lastRecord;

    // Lists the records of "cimz.dat" whose name begins with the key, compared upper-cased
    // after trimming the key's spaces; an empty key lists every record. A missing file is
    // created empty and lists nothing. order sorts the rows and remembers the book's order.
    static FileResult<AddressListing> find(const QString &key, ListOrder &order);

    // Whether the stored name (its 35 field bytes) begins with the upper-cased key bytes.
    static bool nameBeginsWith(QByteArrayView name, QByteArrayView upperKey);
};
