/*
 * Converts the layout settings record between bytes and its three EnvelopeOffsets groups. Each
 * group's four distances are taken in the order senderLeft, senderTop, recipientTop,
 * recipientLeft, each as two little-endian bytes, 24 bytes in all.
 */
#include "envelope/envelopeoffsetsrecord.h"

#include <QtEndian>

namespace {

qint16 distanceAt(const QByteArray &bytes, qsizetype offset)
{
    // A byte past the end reads as zero, so in a 5-byte record the third distance comes from byte
    // 4 alone.
    const auto low = offset < bytes.size() ? static_cast<quint8>(bytes[offset]) : 0;
    const auto high = offset + 1 < bytes.size() ? static_cast<quint8>(bytes[offset + 1]) : 0;
    // The low byte comes first. The cast makes a high byte of 0x80 or more negative, so the bytes
    // FF FF give -1.
    return static_cast<qint16>(low | (high << 8));
}

} // namespace

EnvelopeOffsetsRecord EnvelopeOffsetsRecord::fromBytes(const QByteArray &bytes)
{
    EnvelopeOffsetsRecord record;
    qsizetype offset = 0;
    for (EnvelopeOffsets &group : record.groups) {
        for (qint16 *distance :
             {&group.senderLeft, &group.senderTop, &group.recipientTop, &group.recipientLeft}) {
            *distance = distanceAt(bytes, offset);
            offset += 2;
        }
    }
    return record;
}

QByteArray EnvelopeOffsetsRecord::toBytes() const
{
    QByteArray bytes(size, '\0');
    char *out = bytes.data();
    for (const EnvelopeOffsets &group : groups) {
        for (qint16 distance :
             {group.senderLeft, group.senderTop, group.recipientTop, group.recipientLeft}) {
            qToLittleEndian(distance, out);
            out += 2;
        }
    }
    return bytes;
}
