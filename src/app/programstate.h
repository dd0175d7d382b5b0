#pragma once

#include "cim_rekord.h"
#include "envelopeoffsets.h"

// State that lives for the whole process and is shared by the main window and the dimensions
// dialog.
struct ProgramState {
    // The envelope type last chosen with an option button or clicked as a picture, 1 to 3.
    qint16 aktualis_tipus = 1;
    // The offsets of the type last loaded from the settings file; printing uses these.
    EnvelopeOffsets offsets;
    // Record number of the selected recipient in the address book, 0 for none.
    qint64 kijelolt_cimzett = 0;
    // The record last read from or written to the address book "cimz.dat".
    cim_rekord addressBookBuffer;
    // The record last read from or written to the own address file "felad.dat".
    cim_rekord ownAddressBuffer;
};
