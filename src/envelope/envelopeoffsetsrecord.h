#pragma once

#include "envelope/envelopeoffsets.h"

#include <QByteArray>
#include <array>

// The layout settings record: the offsets of the three envelope types, twelve little-endian
// 16-bit integers with no gaps.
struct EnvelopeOffsetsRecord {
    static constexpr qsizetype size = 24;

    std::array<EnvelopeOffsets, 3> groups{};

    // envelopeType is the envelope type, 1 to 3.
    EnvelopeOffsets group(int envelopeType) const { return groups.at(envelopeType - 1); }
    void setGroup(int envelopeType, const EnvelopeOffsets &offsets)
    {
        groups.at(envelopeType - 1) = offsets;
    }

    // Bytes missing from a short record read as zero.
    static EnvelopeOffsetsRecord fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;
};
