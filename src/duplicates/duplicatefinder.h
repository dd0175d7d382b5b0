#pragma once

#include "addressbook/addressrecord.h"

#include <QList>

class WorkProgress;

// Groups of entries of an address book that are most likely the same person at the same place
// (see DuplicateKeys for what is set aside): the same name in the same town, or the same address
// (town, street and house number, and postcode where both have one) under names that differ only
// so — one the other with words more, as "Kovács Anna" and "Kovács Anna Mária", or a letter
// apart (two in names of ten letters or more). People who only share a surname, the same name in
// another town, and different names at one address are not grouped.
namespace DuplicateFinder {

// The groups, each the indices of its entries in ascending order, ordered by their first entry;
// nothing when the progress was cancelled.
QList<QList<qsizetype>> groups(const QList<AddressRecord> &records,
                               WorkProgress *progress = nullptr);

// Whether two names (their words, as DuplicateKeys gives them) differ only as the same person's
// written twice.
bool namesAlike(const QStringList &a, const QStringList &b);

} // namespace DuplicateFinder
