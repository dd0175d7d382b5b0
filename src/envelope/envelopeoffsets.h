#pragma once

#include <QtGlobal>

// The four distances of one envelope type in whole millimetres, in their stored order.
struct EnvelopeOffsets {
    qint16 felado_bal = 0;
    qint16 felado_fent = 0;
    qint16 cimzett_fent = 0;
    qint16 cimzett_bal = 0;

    friend bool operator==(const EnvelopeOffsets &, const EnvelopeOffsets &) = default;
};
