#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A fresh temporary folder made the process's current directory for the life of the object,
// since the program opens its files by bare name.
class WorkDir {
public:
    WorkDir();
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
