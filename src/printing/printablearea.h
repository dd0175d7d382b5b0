#pragma once

#include <QMarginsF>
#include <QPageLayout>

// The part of a sheet a printer can print on: the margins it leaves, in points, with the sheet
// upright (portrait), and which way it turns a landscape page onto the upright sheet. Envelope
// offsets count from the top-left corner of this area as the page lies in its own orientation,
// so a landscape page's margins are the upright ones turned with the page.
struct PrintableArea {
    // How a landscape page lies on the upright sheet: turned anticlockwise its top edge runs
    // along the sheet's left edge (a PPD's "Plus90", the usual way); turned clockwise, along the
    // sheet's right edge ("Minus90").
    enum class LandscapeTurn { Anticlockwise, Clockwise };

    QMarginsF uprightMargins;
    LandscapeTurn landscapeTurn = LandscapeTurn::Anticlockwise;

    // The margins of a page in the given orientation, in points.
    QMarginsF margins(QPageLayout::Orientation orientation) const;
};
