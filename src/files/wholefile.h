#pragma once

#include "files/fileerror.h"

#include <QByteArray>
#include <optional>

// Writing a whole file so that it is either all there or not changed at all.
namespace WholeFile {

// Puts content in place of the file at path in one step: it is written beside the file, checked
// to be on disk whole, and only then renamed over it; the folder is synced so that the rename is
// on disk too. A failure leaves the file as it was, but for a folder that cannot be synced after
// the rename: the file has its new content then, unconfirmed on disk. An existing file's
// permissions are kept.
std::optional<FileError> replace(const QString &path, const QByteArray &content);

} // namespace WholeFile
