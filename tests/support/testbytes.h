#pragma once

#include <QByteArray>
#include <initializer_list>

// Byte fixtures shared by the tests.
namespace TestBytes {

// The values as consecutive 16-bit little-endian integers, the way the settings file holds them.
inline QByteArray littleEndian(std::initializer_list<qint16> values)
{
    QByteArray bytes;
    for (qint16 value : values) {
        bytes.append(static_cast<char>(value & 0xff));
        bytes.append(static_cast<char>((value >> 8) & 0xff));
    }
    return bytes;
}

} // namespace TestBytes
