#pragma once

#include <QScreen>
#include <QWidget>

namespace WindowPlacement {

// Places the window in the middle of its screen.
inline void centreOnScreen(QWidget &window)
{
    const QRect screenArea = window.screen()->geometry();
    window.move(screenArea.left() + (screenArea.width() - window.width()) / 2,
                screenArea.top() + (screenArea.height() - window.height()) / 2);
}

} // namespace WindowPlacement
