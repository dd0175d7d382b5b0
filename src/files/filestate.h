#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// What the file system tells of a file at one moment, without reading it: which file it is (its
// device and inode), its size and the time of its last write, to the nanosecond. Any write to the
// file, and any file put in its place, shows as a different state. A status change alone (a
// second name given to it, its permissions) does not.
struct FileState {
    bool exists = false;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;

    static FileState ofHandle(int handle);
    static FileState ofPath(const QString &path);

    QJsonObject toJson() const;
    // Nothing when the object is not one that toJson made.
    static std::optional<FileState> fromJson(const QJsonObject &json);

    // Whether this is the same file, unwritten since, as the other state saw it. A device number
    // that differs (the folder mounted anew: a USB stick, a network home) leaves the inode out
    // too, as some file systems number their files anew on each mount; size and write time
    // still tell.
    bool sameFileAs(const FileState &other) const
    {
        return exists == other.exists && size == other.size && modifiedNs == other.modifiedNs &&
               (device != other.device || inode == other.inode);
    }

    friend bool operator==(const FileState &, const FileState &) = default;
};
