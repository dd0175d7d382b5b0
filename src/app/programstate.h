#pragma once

#include "addressbook/cim_rekord.h"
#include "envelope/envelopeoffsets.h"

// State that lives for the whole process, shared by the slots of the main window.
struct ProgramState {
    // The envelope type last chosen with an option button or clicked as a picture, 1 to 3.
    qint16 aktualis_tipus = 1;
    // The offsets of the type last loaded from the settings file; printing uses these.
    EnvelopeOffsets offsets;
    // Record number of the selected recipient in the address book, 0 for none.
    qint64 kijelolt_cimzett = 0;
    // The selected recipient's record as it was read, so that nothing is written over or deleted
    // at that number once the file holds something else there.
    cim_rekord selectedRecord;
};
