#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

// The part of a sheet a printer can print on: the paper, the margins the printer leaves, in
// points, with the sheet upright (portrait), and which way it turns a landscape page onto the
// upright sheet. Envelope offsets count from the top-left corner of this area as the page lies
// in its own orientation, so a landscape page's margins are the upright ones turned with the
// page. The default is an A4 sheet printed to its edges, as a PDF file is.
struct PrintableArea {
    // How a landscape page lies on the upright sheet: turned anticlockwise its top edge runs
    // along the sheet's left edge (a PPD's "Plus90", the usual way); turned clockwise, along the
    // sheet's right edge ("Minus90").
    enum class LandscapeTurn { Anticlockwise, Clockwise };

    QPageSize paper = QPageSize(QPageSize::A4);
    QMarginsF uprightMargins;
    LandscapeTurn landscapeTurn = LandscapeTurn::Anticlockwise;

    // The margins of a page in the given orientation, in points.
    QMarginsF margins(QPageLayout::Orientation orientation) const;
    // The size of the printable area of a page in the given orientation, in millimetres.
    QSizeF sizeMm(QPageLayout::Orientation orientation) const;
    // The printable area of a page in the given orientation, in millimetres from the paper's
    // top-left corner.
    QRectF rectMm(QPageLayout::Orientation orientation) const;
};
