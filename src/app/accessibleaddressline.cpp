/*
 * Describes one list row to screen readers through a guarded view pointer and a persistent index.
 * Once the view is gone or the row is removed, it reports itself invalid and returns empty values.
 * Its name is the row's display text, its rect is the row in screen coordinates, and its state is
 * read from the view's selection, focus and viewport each time it is asked.
 */
#include "app/accessibleaddressline.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

AccessibleAddressLine::AccessibleAddressLine(QAbstractItemView *view, const QModelIndex &index)
    : m_view(view)
    , m_index(index)
{
}

bool AccessibleAddressLine::isValid() const
{
    return m_view && m_index.isValid();
}

QWindow *AccessibleAddressLine::window() const
{
    // Gives the window handle of the view's top-level window, or null once the view is gone.
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *AccessibleAddressLine::parent() const
{
    return QAccessible::queryAccessibleInterface(m_view);
}

QString AccessibleAddressLine::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? m_index.data().toString() : QString();
}

QRect AccessibleAddressLine::rect() const
{
    if (!isValid())
        return {};
    // visualRect is in viewport coordinates, so its top-left corner is mapped to global to give
    // the screen rectangle that screen readers expect.
    const QRect line = m_view->visualRect(m_index);
    return QRect(m_view->viewport()->mapToGlobal(line.topLeft()), line.size());
}

QAccessible::State AccessibleAddressLine::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.selectable = true;
    state.focusable = true;
    state.selected = m_view->selectionModel()->isSelected(m_index);
    // The row is focused only while the view has focus and this row is the current one.
    state.focused = m_view->hasFocus() && m_view->currentIndex() == m_index;
    // A row scrolled out of the viewport is reported as invisible.
    state.invisible = !m_view->viewport()->rect().intersects(m_view->visualRect(m_index));
    if (m_view->selectionMode() == QAbstractItemView::ExtendedSelection)
        state.extSelectable = true;
    return state;
}
