#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <utility>

// A fresh temporary folder made the process's current directory for the life of the object,
// since the program opens its files by bare name.
class WorkDir {
public:
    // Files to write into the folder: a bare name and the bytes.
    using Files = QList<std::pair<QString, QByteArray>>;

    explicit WorkDir(const Files &files = {});
    ~WorkDir();
    WorkDir(const WorkDir &) = delete;
    WorkDir &operator=(const WorkDir &) = delete;

    QString path() const { return m_dir.path(); }

    static void writeFile(const QString &name, const QByteArray &bytes);
    static QByteArray readFile(const QString &name);

private:
    QTemporaryDir m_dir;
    QString m_previous;
};
