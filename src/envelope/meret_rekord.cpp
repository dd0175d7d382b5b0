/*
 * Converts meret_rekord between bytes and its three EnvelopeOffsets groups. For each group it
 * reads and writes felado_bal, felado_fent, cimzett_fent and cimzett_bal in that order, each as a
 * little-endian 16-bit value, 24 bytes in all.
 */
#include "envelope/meret_rekord.h"

#include <QtEndian>

namespace {

qint16 distanceAt(const QByteArray &bytes, qsizetype offset)
{
    // A byte past the end reads as zero. From a 3-byte array, the first distance takes two bytes,
    // the second takes byte 2 alone, and every later distance is zero.
    const auto low = offset < bytes.size() ? static_cast<quint8>(bytes[offset]) : 0;
    const auto high = offset + 1 < bytes.size() ? static_cast<quint8>(bytes[offset + 1]) : 0;
    return static_cast<qint16>(low | (high << 8));
}

} // namespace

meret_rekord meret_rekord::fromBytes(const QByteArray &bytes)
{
    meret_rekord rekord;
    qsizetype offset = 0;
    for (EnvelopeOffsets &group : rekord.groups) {
        for (qint16 *distance :
             {&group.felado_bal, &group.felado_fent, &group.cimzett_fent, &group.cimzett_bal}) {
            *distance = distanceAt(bytes, offset);
            offset += 2;
        }
    }
    return rekord;
}

QByteArray meret_rekord::toBytes() const
{
    QByteArray bytes(size, '\0');
    char *out = bytes.data();
    for (const EnvelopeOffsets &group : groups) {
        for (qint16 distance :
             {group.felado_bal, group.felado_fent, group.cimzett_fent, group.cimzett_bal}) {
            qToLittleEndian(distance, out);
            out += 2;
        }
    }
    return bytes;
}
