#include "history/historyfolder.h"

#include "files/recordfile.h"
#include "files/wholefile.h"
#include "history/versionname.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A log larger than this is none the program wrote; it is read as empty.
constexpr qint64 largestLog = 8 * 1024 * 1024;

QString systemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Copies the whole file at `from` into `to` by the kernel, or by plain reads and writes where it
// cannot; false with errno set when a write fails.
bool copyContent(int from, int to)
{
    if (::ioctl(to, FICLONE, from) == 0)
        return true;
    struct stat status = {};
    if (::fstat(from, &status) != 0)
        return false;
    off_t offset = 0;
    bool kernelCopies = true;
    while (offset < status.st_size) {
        ssize_t copied = -1;
        if (kernelCopies) {
            copied = ::copy_file_range(from, &offset, to, nullptr,
                                       static_cast<size_t>(status.st_size - offset), 0);
            if (copied < 0 && offset == 0 &&
                (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
                kernelCopies = false;
                continue;
            }
        } else {
            char block[65536];
            const ssize_t read = ::pread(from, block, sizeof block, offset);
            copied = read > 0 ? ::write(to, block, static_cast<size_t>(read)) : read;
            if (copied > 0)
                offset += copied;
        }
        if (copied < 0)
            return false;
        if (copied == 0)
            break;
    }
    return true;
}

} // namespace

HistoryFolder::HistoryFolder(QString path)
    : m_path(std::move(path))
{
}

HistoryFolder::~HistoryFolder()
{
    if (m_handle >= 0)
        ::close(m_handle);
}

QString HistoryFolder::absolutePath() const
{
    return QDir(m_path).absolutePath();
}

std::optional<FileError> HistoryFolder::open(const QString &dataFile)
{
    m_dataFile = dataFile;
    if (::mkdir(encoded(m_path).constData(), 0777) != 0 && errno != EEXIST)
        return FileError::versionNotKept(dataFile, absolutePath(), systemReason());
    m_handle = ::open(encoded(m_path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_handle < 0 || ::flock(m_handle, LOCK_EX) != 0)
        return FileError::versionNotKept(dataFile, absolutePath(), systemReason());
    removeUnfinishedCopies();
    return std::nullopt;
}

void HistoryFolder::removeUnfinishedCopies() const
{
    // A copy is named only once whole; where the file system cannot make unnamed files, it is
    // made under a hidden name first, which a copy of the program stopped meanwhile leaves.
    const QStringList hidden =
        QDir(m_path).entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden);
    for (const QString &name : hidden) {
        if (VersionName::parse(name.mid(1).chopped(5)))
            ::unlink(encoded(pathOf(name)).constData());
    }
}

FileResult<QString> HistoryFolder::keep(const RecordFile &file, Change::Kind kind, bool replaced)
{
    VersionName name{QDateTime::currentDateTime(), kind, m_dataFile};
    while (QFileInfo::exists(pathOf(name.fileName())))
        name.time = name.time.addMSecs(1);
    const QString version = name.fileName();
    // The open file itself gets the second name, whatever its name points at meanwhile.
    const QByteArray openFile = "/proc/self/fd/" + QByteArray::number(file.handle());
    const bool linked =
        replaced && ::linkat(AT_FDCWD, openFile.constData(), AT_FDCWD,
                             encoded(pathOf(version)).constData(), AT_SYMLINK_FOLLOW) == 0;
    if (!linked) {
        if (const std::optional<QString> failure = copyInto(file, version))
            return FileError::versionNotKept(m_dataFile, absolutePath(), *failure);
    }
    if (::fsync(m_handle) != 0) {
        const QString reason = systemReason();
        discard(version);
        return FileError::versionNotKept(m_dataFile, absolutePath(), reason);
    }
    return version;
}

std::optional<QString> HistoryFolder::copyInto(const RecordFile &file, const QString &version) const
{
    struct stat status = {};
    ::fstat(file.handle(), &status);
    // Copied into an unnamed file, which is given its name once whole: a copy cut short by a
    // kill leaves nothing behind.
    const int unnamed = ::open(encoded(m_path).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC,
                               status.st_mode & 0666);
    if (unnamed >= 0) {
        const QByteArray openCopy = "/proc/self/fd/" + QByteArray::number(unnamed);
        const bool done = copyContent(file.handle(), unnamed) && ::fdatasync(unnamed) == 0 &&
                          ::linkat(AT_FDCWD, openCopy.constData(), AT_FDCWD,
                                   encoded(pathOf(version)).constData(), AT_SYMLINK_FOLLOW) == 0;
        const std::optional<QString> failure =
            done ? std::nullopt : std::optional<QString>(systemReason());
        // Synced and named, the copy is whole whatever its closing says.
        ::close(unnamed);
        return failure;
    }
    const QByteArray partial = encoded(pathOf(u'.' + version + QStringLiteral(".part")));
    const int copy =
        ::open(partial.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 0666);
    if (copy < 0)
        return systemReason();
    bool done = copyContent(file.handle(), copy) && ::fdatasync(copy) == 0;
    done = ::close(copy) == 0 && done;
    done = done && ::rename(partial.constData(), encoded(pathOf(version)).constData()) == 0;
    if (done)
        return std::nullopt;
    const QString reason = systemReason();
    ::unlink(partial.constData());
    return reason;
}

void HistoryFolder::discard(const QString &version)
{
    ::unlink(encoded(pathOf(version)).constData());
}

std::optional<FileError> HistoryFolder::saveLog(ChangeLog log, const QString &newest)
{
    const QList<KeepingRule::Version> kept = versions(log);
    const QStringList doomed = KeepingRule::toDelete(kept, QDateTime::currentDateTime());
    QSet<QString> present;
    for (const KeepingRule::Version &version : kept)
        present.insert(version.fileName);
    for (const QString &version : doomed) {
        if (version != newest && ::unlink(encoded(pathOf(version)).constData()) == 0)
            present.remove(version);
    }
    log.entries().removeIf(
        [&](const LoggedChange &entry) { return !present.contains(entry.version); });
    return writeLog(log);
}

std::optional<FileError> HistoryFolder::writeLog(const ChangeLog &log)
{
    // Written through a link, the log would replace whatever file the link names.
    if (QFileInfo(pathOf(logName)).isSymLink())
        return FileError::logIsALink(m_dataFile, absolutePath(), logName);
    if (auto error = WholeFile::replace(pathOf(logName), log.toJson()))
        return FileError::changeNotLogged(m_dataFile, absolutePath(), error->reason());
    return std::nullopt;
}

ChangeLog HistoryFolder::readLog() const
{
    QFile file(pathOf(logName));
    // A log that is a link is never written (see saveLog), so it is no log of this folder.
    if (QFileInfo(file).isSymLink() || file.size() > largestLog || !file.open(QIODevice::ReadOnly))
        return {};
    ChangeLog log = ChangeLog::fromJson(file.readAll());
    // The data files lie beside the folder.
    const QString dataFolder = QFileInfo(absolutePath()).path();
    log.settle(
        [&](const QString &dataFile) { return FileState::ofPath(dataFolder + u'/' + dataFile); });
    return log;
}

QList<KeepingRule::Version> HistoryFolder::versions(const ChangeLog &log) const
{
    QList<KeepingRule::Version> found;
    const QFileInfoList files = QDir(m_path).entryInfoList(QDir::Files);
    for (const QFileInfo &file : files) {
        if (const std::optional<VersionName> name = VersionName::parse(file.fileName()))
            found.append({file.fileName(), *name, file.size()});
    }
    QStringList logged;
    for (const LoggedChange &entry : log.entries())
        logged.append(entry.version);
    return KeepingRule::newestFirst(found, logged);
}

FileResult<QByteArray> HistoryFolder::readVersion(const QString &version) const
{
    QFile file(pathOf(version));
    if (!VersionName::parse(version) || !file.open(QIODevice::ReadOnly))
        return FileError(FileError::Operation::Read, QDir(pathOf(version)).absolutePath(),
                         file.errorString());
    QByteArray content = file.readAll();
    if (content.size() != file.size())
        return FileError(FileError::Operation::Read, QDir(pathOf(version)).absolutePath(),
                         file.errorString());
    return content;
}
