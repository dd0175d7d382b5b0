/*
 * Assembles the feeding sentence from four phrases: the face, the leading end or edge, the flap's
 * place and the envelope's place in the paper path, filled into one template in that order.
 */
#include "printersetup/feedinstructions.h"

namespace FeedInstructions {

QString text(const EnvelopeFeed &feed)
{
    using Edge = EnvelopeFeed::LeadingEdge;
    const bool mirrored = seenMirrored(feed);
    const QString side = feed.faceDown ? QStringLiteral("címoldalával lefelé")
                                       : QStringLiteral("címoldalával felfelé");
    QString first;
    QString flap;
    if (feed.leadingEdge == Edge::Short) {
        first = feed.turned ? QStringLiteral("a bélyeggel átellenes végével")
                            : QStringLiteral("a bélyeg felőli végével");
        // The flap edge lies along the left of the path, turned along the right; seen from
        // above a face-down envelope shows it on the other side.
        const bool flapLeft = feed.turned == mirrored;
        flap = flapLeft ? QStringLiteral("a füle bal kéz felől")
                        : QStringLiteral("a füle jobb kéz felől");
    } else {
        first = feed.turned ? QStringLiteral("az alsó szélével")
                            : QStringLiteral("a füle felőli szélével");
        // With the long edge leading, the flap is in front or behind, which mirroring does not
        // change.
        flap = feed.turned ? QStringLiteral("a füle hátul") : QStringLiteral("a füle elöl");
    }
    QString place;
    if (feed.hasOwnPaper()) {
        // An envelope on its own paper is placed by the guides, so the alignment is not named.
        place = QStringLiteral("a papírvezetőket a borítékhoz tolva");
    } else {
        using Alignment = EnvelopeFeed::Alignment;
        // Left XOR mirrored: a left-aligned face-down feed is described at the right edge, and a
        // centred one stays centred.
        const bool left = (feed.alignment == Alignment::Left) != mirrored;
        place = feed.alignment == Alignment::Centre
                    ? QStringLiteral("a papírút közepére")
                    : (left ? QStringLiteral("a papírút bal széléhez")
                            : QStringLiteral("a papírút jobb széléhez"));
    }
    return QStringLiteral("A borítékot %1, %2 előre tegye a nyomtatóba, %3, %4.")
        .arg(side, first, flap, place);
}

} // namespace FeedInstructions
