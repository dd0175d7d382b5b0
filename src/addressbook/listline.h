#pragma once

#include <QString>

// A line of the two address lists: the stored name with its 35 characters, five spaces and the
// record number in decimal.
namespace ListLine {

// recordNumber is at least 0.
QString of(QStringView nev1, qint64 recordNumber);
// The record number a line ends in: the digits after its last space, 0 when there are none.
qint64 recordNumber(const QString &line);

} // namespace ListLine
