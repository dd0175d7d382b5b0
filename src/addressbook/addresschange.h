#pragma once

#include "addressbook/addressrecord.h"
#include "history/change.h"

#include <QList>

// How the history names a change of an address file: by the name it touched, or by how many
// addresses it touched.
namespace AddressChange {

Change added(const AddressRecord &record);
// By the stored name; when the name changes, the new one after an arrow.
Change modified(const AddressRecord &stored, const AddressRecord &changed);
// One record by its name, several by their number.
Change deleted(const QList<AddressRecord> &records);
Change ownAddress(const AddressRecord &record);
// "812 cím".
Change counted(Change::Kind kind, qint64 count);

} // namespace AddressChange
