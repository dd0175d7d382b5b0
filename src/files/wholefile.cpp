#include "files/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace WholeFile {

std::optional<FileError> replace(const QString &path, const QByteArray &content)
{
    QSaveFile replacement(path);
    if (!replacement.open(QIODevice::WriteOnly)) {
        // The new file goes beside the old one: unless the old one refuses to be written, it is
        // the folder that refused.
        const QFileInfo target(path);
        if (!target.exists() || target.isWritable())
            return FileError::folderRefused(path, target.absolutePath(), replacement.errorString(),
                                            target.exists());
        return FileError(FileError::Operation::Write, path, replacement.errorString());
    }
    // Everything is checked before the rename: a full disk shows at the flush or the sync. The
    // system's own reason comes first: Qt has none for a write that stopped part way.
    errno = 0;
    const bool written = replacement.write(content) == content.size() && replacement.flush() &&
                         ::fdatasync(replacement.handle()) == 0;
    if (!written) {
        const QString reason =
            errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : replacement.errorString();
        replacement.cancelWriting();
        return FileError(FileError::Operation::Write, path, reason);
    }
    if (!replacement.commit())
        return FileError(FileError::Operation::Write, path, replacement.errorString());
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int folderHandle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
    const bool folderSynced = folderHandle >= 0 && ::fsync(folderHandle) == 0;
    const int folderError = errno;
    if (folderHandle >= 0)
        ::close(folderHandle);
    if (!folderSynced) {
        return FileError(FileError::Operation::Sync, path,
                         QString::fromLocal8Bit(std::strerror(folderError)));
    }
    return std::nullopt;
}

} // namespace WholeFile
