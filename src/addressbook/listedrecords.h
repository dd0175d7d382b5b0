#pragma once

#include "addressbook/addressrecord.h"
#include "addressbook/listedaddress.h"
#include "files/fileresult.h"

#include <QList>

// The records that rows of an address list stand for, read from the file in one go.
namespace ListedRecords {

// Reads the record of each row, in the rows' order. A row whose record is gone from the file, or
// holds another name now than the row shows, stops the reading with a stale-record error.
FileResult<QList<AddressRecord>> read(const QString &fileName, const ListedAddresses &rows);

} // namespace ListedRecords
