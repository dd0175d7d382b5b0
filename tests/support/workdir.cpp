/*
 * Makes a temporary folder current, seeds it with files, and restores the earlier directory on
 * destruction.
 */
#include "support/workdir.h"

#include <QDir>
#include <QFile>

WorkDir::WorkDir(const Files &files)
    : m_previous(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
    for (const auto &[name, bytes] : files)
        writeFile(name, bytes);
}

WorkDir::~WorkDir()
{
    // Runs before members are destroyed, so the earlier directory is current again when m_dir
    // removes its folder.
    QDir::setCurrent(m_previous);
}

void WorkDir::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray WorkDir::readFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
