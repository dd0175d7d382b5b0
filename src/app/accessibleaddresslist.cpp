/*
 * Exposes an address list view as an accessible list whose children are AccessibleAddressLine
 * objects, made on demand and cached by row. The cache holds ids registered with QAccessible,
 * which owns the objects. forgetLines deletes them on every model reset, because a reset can
 * renumber the rows, and again on destruction. state adds multiSelectable, which is true only for
 * extended or multi selection.
 */
#include "app/accessibleaddresslist.h"

#include "app/accessibleaddressline.h"

#include <QAbstractItemView>

AccessibleAddressList::AccessibleAddressList(QAbstractItemView *view)
    : QAccessibleWidget(view, QAccessible::List)
{
    // The view is the connection's context, so the connection ends with the view; the destructor
    // also disconnects it, in case this interface goes first.
    m_reset = QObject::connect(view->model(), &QAbstractItemModel::modelReset, view,
                               [this] { forgetLines(); });
}

AccessibleAddressList::~AccessibleAddressList()
{
    QObject::disconnect(m_reset);
    forgetLines();
}

QAccessibleInterface *AccessibleAddressList::create(const QString &className, QObject *object)
{
    // Returning null for any other class name lets other factories, or Qt's default, handle those
    // widgets.
    if (className != QLatin1String("AddressListView"))
        return nullptr;
    return new AccessibleAddressList(static_cast<QAbstractItemView *>(object));
}

QAbstractItemView *AccessibleAddressList::view() const
{
    return static_cast<QAbstractItemView *>(widget());
}

QAccessible::State AccessibleAddressList::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const auto mode = view()->selectionMode();
    state.multiSelectable =
        mode == QAbstractItemView::ExtendedSelection || mode == QAbstractItemView::MultiSelection;
    return state;
}

int AccessibleAddressList::childCount() const
{
    return view()->model()->rowCount();
}

QAccessibleInterface *AccessibleAddressList::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // A row asked for again gets the same registered interface, rather than a new object each
    // time.
    if (const auto known = m_lines.constFind(index); known != m_lines.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *line = new AccessibleAddressLine(view(), view()->model()->index(index, 0));
    // Registering hands the line to QAccessible, and the id is kept so that forgetLines can delete
    // it.
    m_lines.insert(index, QAccessible::registerAccessibleInterface(line));
    return line;
}

int AccessibleAddressList::indexOfChild(const QAccessibleInterface *child) const
{
    // Only lines already made through child are in the cache; any other interface gives -1.
    for (auto line = m_lines.constBegin(); line != m_lines.constEnd(); ++line) {
        if (QAccessible::accessibleInterface(line.value()) == child)
            return line.key();
    }
    return -1;
}

QAccessibleInterface *AccessibleAddressList::childAt(int x, int y) const
{
    // The screen point is mapped into viewport coordinates, which is where indexAt works.
    const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(index.row()) : nullptr;
}

QAccessibleInterface *AccessibleAddressList::focusChild() const
{
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? child(current.row()) : nullptr;
}

void AccessibleAddressList::forgetLines() const
{
    // std::as_const keeps the hash from detaching while it is walked; the hash is mutable because
    // child, which fills it, is const.
    for (const QAccessible::Id id : std::as_const(m_lines))
        QAccessible::deleteAccessibleInterface(id);
    m_lines.clear();
}
