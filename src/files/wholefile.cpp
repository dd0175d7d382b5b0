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
    // Everything is checked before the rename: a full disk shows at the flush or the sync.
    const bool written = replacement.open(QIODevice::WriteOnly) &&
                         replacement.write(content) == content.size() && replacement.flush() &&
                         ::fdatasync(replacement.handle()) == 0;
    if (!written) {
        const QString reason = replacement.error() != QFileDevice::NoError
                                   ? replacement.errorString()
                                   : QString::fromLocal8Bit(std::strerror(errno));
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
        return FileError(FileError::Operation::Write, path,
                         QString::fromLocal8Bit(std::strerror(folderError)));
    }
    return std::nullopt;
}

} // namespace WholeFile
