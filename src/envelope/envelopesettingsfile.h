#pragma once

#include "envelope/meret_rekord.h"
#include "files/fileerror.h"

#include <optional>

// The envelope settings file "tamrelo.dat": the offsets of the three envelope types, one
// meret_rekord at byte 0.
namespace EnvelopeSettingsFile {

inline const QString fileName = QStringLiteral("tamrelo.dat");

// Reads record 1, creating an empty file when missing. On failure the record stays all zero.
std::optional<FileError> load(meret_rekord &rekord);

// Replaces the group of envelope type tipus (1 to 3; any other leaves the groups as read) and
// writes record 1 back; bytes after the record are kept. Nothing is written when the read fails.
std::optional<FileError> storeGroup(int tipus, const EnvelopeOffsets &offsets);

} // namespace EnvelopeSettingsFile
