#pragma once

#include "addressbook/recipientselection.h"
#include "envelope/envelopeoffsets.h"

// State that lives for the whole process, shared by the slots of the main window.
struct ProgramState {
    // The envelope type last chosen with an option button or clicked as a picture, 1 to 3.
    qint16 envelopeType = 1;
    // The offsets of the type last loaded from the settings file; printing uses these.
    EnvelopeOffsets offsets;
    // The recipient chosen from the address book.
    RecipientSelection recipient;
};
