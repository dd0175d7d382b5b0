#pragma once

#include <QtGlobal>

// The four distances of one envelope type in whole millimetres, in their stored order.
struct EnvelopeOffsets {
    qint16 senderLeft = 0;
    qint16 senderTop = 0;
    qint16 recipientTop = 0;
    qint16 recipientLeft = 0;

    friend bool operator==(const EnvelopeOffsets &, const EnvelopeOffsets &) = default;
};
