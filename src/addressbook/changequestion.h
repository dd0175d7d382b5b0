#pragma once

#include "addressbook/addressrecord.h"

#include <QList>
#include <QString>

// The questions asked before a record of the address book is added, changed or deleted. Each one
// names the records that will change as the file holds them, whatever the boxes show now.
namespace ChangeQuestion {

// The question, then the name on a line of its own, then " tételt ?".
QString about(const QString &question, const QString &name);
// Asks about writing changed over stored: names the stored record and, when the name changes,
// adds a line with the new texts.
QString modify(const AddressRecord &stored, const AddressRecord &changed);
// Asks about deleting the records: one by its name; several by their number and names, the first
// few of them and how many more.
QString remove(const QList<AddressRecord> &records);

} // namespace ChangeQuestion
