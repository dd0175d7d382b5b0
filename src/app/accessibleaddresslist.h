#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QAbstractItemView;

// An address list as screen readers meet it: a list of its lines that says, when several lines
// may be highlighted at once, that it is multiselectable. Qt's own item-view interface tells
// nothing of that.
class AccessibleAddressList : public QAccessibleWidget {
public:
    explicit AccessibleAddressList(QAbstractItemView *view);
    ~AccessibleAddressList() override;

    // Makes the interface for the address lists, whose class name is given; nothing for others.
    static QAccessibleInterface *create(const QString &className, QObject *object);

    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    QAbstractItemView *view() const;
    // The lines' interfaces stand for rows; when the rows are made anew they go.
    void forgetLines() const;

    QMetaObject::Connection m_reset;
    mutable QHash<int, QAccessible::Id> m_lines;
};
