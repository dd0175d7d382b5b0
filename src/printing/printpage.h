#pragma once

#include <QPageLayout>
#include <functional>

class QPainter;

// One page of a print job: its orientation, and what paints it in the device's units from the
// printable area's top-left corner, or from the paper's where the page is placed on the paper
// itself (a fed envelope, a label sheet).
struct PrintPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(QPainter &)> paint;
    bool fromPaperCorner = false;
};
