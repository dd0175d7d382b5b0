#pragma once

#include "envelope/envelopeoffsets.h"

#include <QString>
#include <array>

// Everything one envelope is drawn from, taken when the user asks for it: the envelope type
// whose option button is selected, the current offsets and the nine texts of the main window.
struct EnvelopePage {
    int envelopeType = 1;
    EnvelopeOffsets offsets;
    std::array<QString, 4> sender;
    // Name, second name line, town, street address, postcode.
    std::array<QString, 5> recipient;

    friend bool operator==(const EnvelopePage &, const EnvelopePage &) = default;
};
