#pragma once

#include "addressbook/addressrecord.h"
#include "files/fileresult.h"

#include <QList>

class WorkProgress;

// Every address of an address book, in the order of the address lists.
namespace WholeBook {

// The progress counts the records read; when it is cancelled the reading stops, and what it
// gives back is not to be used.
FileResult<QList<AddressRecord>> inListOrder(const QString &fileName, WorkProgress *progress);

} // namespace WholeBook
