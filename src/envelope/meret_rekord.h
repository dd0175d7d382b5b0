#pragma once

#include "envelope/envelopeoffsets.h"

#include <QByteArray>
#include <array>

// The layout settings record: the offsets of the three envelope types, twelve little-endian
// 16-bit integers with no gaps.
struct meret_rekord {
    static constexpr qsizetype size = 24;

    std::array<EnvelopeOffsets, 3> groups{};

    // tipus is the envelope type, 1 to 3.
    EnvelopeOffsets group(int tipus) const { return groups.at(tipus - 1); }
    void setGroup(int tipus, const EnvelopeOffsets &offsets) { groups.at(tipus - 1) = offsets; }

    // Bytes missing from a short record read as zero.
    static meret_rekord fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;
};
