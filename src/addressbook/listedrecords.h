#pragma once

#include "addressbook/cim_rekord.h"
#include "files/fileerror.h"

#include <QList>
#include <QStringList>
#include <optional>

// The records that lines of an address list stand for, read from the file in one go.
namespace ListedRecords {

// Reads the record of each line, in the lines' order. A line whose record is gone from the file,
// or holds another name now than the line shows, stops the reading with a stale-record error and
// gives no records.
std::optional<FileError> read(const QString &fileName, const QStringList &lines,
                              QList<cim_rekord> &records);

} // namespace ListedRecords
