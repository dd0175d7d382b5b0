#pragma once

#include "printersetup/envelopefeed.h"

#include <QRectF>
#include <QSizeF>
#include <QTransform>

// Where a fed envelope lies on the upright sheet the printer prints, in millimetres from the
// sheet's top-left corner, with the sheet's top edge entering the printer first, and how a point
// on the envelope's face maps onto the sheet. An envelope that is the paper itself (the setup's
// own envelope paper) covers the sheet whatever the alignment, with the edge the sheet's shape
// makes lead.
class FeedGeometry {
public:
    // envelopeMm is the envelope as its address is read, the long side across; sheetMm the
    // paper, upright.
    FeedGeometry(const EnvelopeFeed &feed, const QSizeF &envelopeMm, const QSizeF &sheetMm);

    // The envelope's outline on the sheet.
    QRectF envelopeOnSheet() const { return m_outline; }
    // Maps millimetres from the envelope's top-left corner (as the address is read), with the
    // feed's correction added, to millimetres on the sheet.
    QTransform envelopeToSheet() const { return m_toSheet; }
    // The same without the correction: where the envelope's own edges and corners lie.
    QTransform edgesToSheet() const { return m_edgesToSheet; }
    // Whether the envelope lies within the sheet.
    bool fits() const;
    QSizeF sheetMm() const { return m_sheetMm; }
    QSizeF envelopeMm() const { return m_envelopeMm; }
    EnvelopeFeed::LeadingEdge leadingEdge() const { return m_leadingEdge; }

private:
    QSizeF m_envelopeMm;
    QSizeF m_sheetMm;
    EnvelopeFeed::LeadingEdge m_leadingEdge;
    QRectF m_outline;
    QTransform m_edgesToSheet;
    QTransform m_toSheet;
};
