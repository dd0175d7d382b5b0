#pragma once

#include <QPageLayout>
#include <functional>

class QPainter;

// One page of a print job: its orientation, and what paints it in millimetres from the
// printable area's top-left corner.
struct PrintPage {
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    std::function<void(QPainter &)> paint;
};
