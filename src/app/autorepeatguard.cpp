#include "app/autorepeatguard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

AutoRepeatGuard::AutoRepeatGuard(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Keys go to whichever button has the focus, and shortcuts are tried before that: the
    // application sees them all first.
    qApp->installEventFilter(this);
}

bool AutoRepeatGuard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!static_cast<QKeyEvent *>(event)->isAutoRepeat())
        return false;
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || (widget != m_window && !m_window->isAncestorOf(widget)))
        return false;
    // An accepted override keeps the key from any shortcut; the filter keeps it from the widget.
    event->accept();
    return true;
}
