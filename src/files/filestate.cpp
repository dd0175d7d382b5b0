/*
 * Reads a file's identity, size and write time with stat or fstat into a FileState. It also writes
 * a state to JSON and reads it back, so that a state can be kept and compared later.
 */
#include "files/filestate.h"

#include <QFile>
#include <sys/stat.h>

namespace {

FileState fromStat(const struct stat &status)
{
    // The write time becomes a single nanosecond count: 2 seconds and 5 nanoseconds give
    // 2000000005.
    return {true, static_cast<quint64>(status.st_dev), static_cast<quint64>(status.st_ino),
            static_cast<qint64>(status.st_size),
            static_cast<qint64>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// Numbers as text: an inode does not fit in the double a JSON number is read into.
std::optional<quint64> unsignedNumber(const QJsonObject &json, const char *key)
{
    bool ok = false;
    const quint64 value = json.value(QLatin1String(key)).toString().toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

std::optional<qint64> signedNumber(const QJsonObject &json, const char *key)
{
    bool ok = false;
    const qint64 value = json.value(QLatin1String(key)).toString().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace

FileState FileState::ofHandle(int handle)
{
    struct stat status = {};
    // When fstat fails, the state is the default one, which reads as a file that does not exist.
    return ::fstat(handle, &status) == 0 ? fromStat(status) : FileState{};
}

FileState FileState::ofPath(const QString &path)
{
    struct stat status = {};
    // stat follows a symbolic link, so the state is that of the file the link points to.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? fromStat(status)
                                                                     : FileState{};
}

QJsonObject FileState::toJson() const
{
    if (!exists)
        return {{QStringLiteral("exists"), false}};
    return {{QStringLiteral("device"), QString::number(device)},
            {QStringLiteral("inode"), QString::number(inode)},
            {QStringLiteral("size"), QString::number(size)},
            {QStringLiteral("modified"), QString::number(modifiedNs)}};
}

std::optional<FileState> FileState::fromJson(const QJsonObject &json)
{
    // Only an explicit false means absent. Otherwise all four numbers must be strings that parse;
    // a missing key reads as an empty string, which fails to parse and makes the result nothing.
    if (json.value(QStringLiteral("exists")) == QJsonValue(false))
        return FileState{};
    const auto device = unsignedNumber(json, "device");
    const auto inode = unsignedNumber(json, "inode");
    const auto size = signedNumber(json, "size");
    const auto modified = signedNumber(json, "modified");
    if (!device || !inode || !size || !modified)
        return std::nullopt;
    return FileState{true, *device, *inode, *size, *modified};
}
