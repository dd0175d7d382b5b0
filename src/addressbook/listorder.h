#pragma once

#include <QStringList>

// The order of the two address lists: Hungarian alphabetical order of the names without regard
// to letter case; lines whose names are equal are ordered by the text of their record numbers,
// so 10 comes before 9.
namespace ListOrder {

void sort(QStringList &lines);

} // namespace ListOrder
