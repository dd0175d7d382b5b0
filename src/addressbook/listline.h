#pragma once

#include <QString>

// A line of the two address lists: the stored name with its 35 characters, five spaces and the
// record number in decimal.
namespace ListLine {

// recordNumber is at least 0.
QString of(QStringView name, qint64 recordNumber);

} // namespace ListLine
