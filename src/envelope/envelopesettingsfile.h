#pragma once

#include "envelope/envelopeoffsetsrecord.h"
#include "files/datafiles.h"
#include "files/fileresult.h"

#include <optional>

// The envelope settings file "tamrelo.dat": the offsets of the three envelope types, one
// EnvelopeOffsetsRecord at byte 0.
namespace EnvelopeSettingsFile {

inline const QString &fileName = DataFiles::envelopeSettings;

// Reads record 1, creating an empty file when missing; distances the file does not hold read as
// zero.
FileResult<EnvelopeOffsetsRecord> load();

// Replaces the group of the envelope type (1 to 3; any other leaves the groups as read) and
// writes record 1 back; bytes after the record are kept. Nothing is written when the read fails.
std::optional<FileError> storeGroup(int envelopeType, const EnvelopeOffsets &offsets);

} // namespace EnvelopeSettingsFile
