#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

// How one printer takes one envelope type: the paper the job asks for, the tray and media type,
// where the envelope lies in the paper path and which way round, and a correction that the user
// measured on a real envelope. Positions on an envelope fed this way count from the envelope's
// own top-left corner as its address is read.
struct EnvelopeFeed {
    // Where a sheet wider than the envelope carries it across the paper path.
    enum class Alignment { Left, Centre, Right };
    // Which of the envelope's edges enters the printer first.
    enum class LeadingEdge { Short, Long };

    // The PPD's name of the paper ("EnvDL", "Custom.114x229mm"); empty for the printer's default
    // paper, on which the envelope lies as aligned.
    QString paper;
    // The paper's size as the PPD gave it when it was chosen, upright; empty with the default.
    QSizeF paperSizeMm;
    // The PPD's input slot and media type choices; empty for the printer's own default.
    QString tray;
    QString mediaType;
    Alignment alignment = Alignment::Left;
    // Short edge first: the stamp end leads, the flap edge along the left of the path. Long edge
    // first: the flap edge leads.
    LeadingEdge leadingEdge = LeadingEdge::Short;
    // Turned by 180°: the other end, or the bottom edge, leads.
    bool turned = false;
    // The printer prints on the side facing down in its tray; only the feeding picture shows it.
    bool faceDown = false;
    // Added to every position on the envelope, in millimetres right and down, each at most this
    // far either way: beyond it is no printer's feed error.
    QPointF correctionMm;
    static constexpr double largestCorrection = 50;

    bool hasOwnPaper() const { return !paper.isEmpty(); }

    friend bool operator==(const EnvelopeFeed &, const EnvelopeFeed &) = default;
};
