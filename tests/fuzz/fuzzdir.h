#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The fuzzers work on files by bare name, so each process works in a temporary folder of its own.
inline void enterFuzzDir()
{
    static QTemporaryDir dir;
    QDir::setCurrent(dir.path());
}

inline void writeFuzzFile(const QString &name, const uint8_t *data, size_t size)
{
    QFile file(name);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
}

inline QByteArray readFuzzFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
