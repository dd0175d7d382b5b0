#pragma once

#include "printersetup/envelopefeed.h"

#include <QString>

// How to put the envelope into the printer under a setup, in one Hungarian sentence: which side
// up, which edge first, where the flap goes and where the envelope lies, as the user sees the
// tray from above.
namespace FeedInstructions {

QString text(const EnvelopeFeed &feed);

// Whether the user, looking at the tray from above, sees the setup's sheet mirrored: a printer
// that prints the side facing down shows the envelope's back.
inline bool seenMirrored(const EnvelopeFeed &feed)
{
    return feed.faceDown;
}

} // namespace FeedInstructions
