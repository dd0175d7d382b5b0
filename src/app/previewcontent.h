#pragma once

#include "printing/envelopepage.h"
#include "printing/feedplan.h"
#include "printing/printablearea.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>
#include <functional>

class LabelSheets;

// What a preview shows: a line about the job, the sheets, each drawn only when asked for and at
// the zoom asked for, and the note that explains the red marks, shown when any sheet has them.
struct PreviewContent {
    struct Sheet {
        // The line above the sheet.
        QString caption;
        QString accessibleName;
        QString accessibleDescription;
        // Whether something on it is marked red.
        bool marked = false;
        QSizeF sizeMm;
        std::function<QImage(qreal pixelsPerMm)> render;
    };

    QString summary;
    QString markNote;
    QList<Sheet> sheets;

    // The envelopes as the plan sends them to the default printer.
    static PreviewContent envelopes(const FeedPlan &plan);
    static PreviewContent labels(const LabelSheets &labels, const PrintableArea &area);
};
