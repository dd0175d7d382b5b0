#pragma once

#include "app/addresslistview.h"
#include "support/windowfixture.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

// What the postcode hint and address-book check tests share: addresses with every kind of
// postcode problem, and the check window's parts.

inline QByteArray record(const QString &name, const QString &town, const QString &postcode)
{
    return addressRecordBytes({name, QString(), town, QStringLiteral("Fő utca 1."), postcode});
}

inline const QByteArray kissPeter = record("Kiss Péter", "Győr", "9021");
inline const QByteArray nagyAnna = record("Nagy Anna", "Pécs", "9021");
inline const QByteArray kovacsIlona = record("Kovács Ilona", "Szeged", "");
inline const QByteArray vargaOdon = record("Varga Ödön", "Debrecen", "402");
inline const QByteArray horvathAgi = record("Horváth Ági", "Eger", "0000");
inline const QByteArray szaboEva = record("Szabó Éva", "Budapest XIII.", "1132");

inline const QString gyorHint = QStringLiteral("A 9021 irányítószám: Győr");

inline void trigger(WindowFixture &f, const char *action)
{
    f.window.findChild<QAction *>(action)->trigger();
}

inline QWidget *checkWindow(const WindowFixture &f)
{
    return f.window.findChild<QWidget *>(QStringLiteral("addressCheckWindow"));
}

inline QTableView *checkTable(const WindowFixture &f)
{
    return checkWindow(f)->findChild<QTableView *>(QStringLiteral("checkTable"));
}

inline QString checkSummary(const WindowFixture &f)
{
    return checkWindow(f)->findChild<QLabel *>(QStringLiteral("checkSummary"))->text();
}

// The table's rows as shown, top to bottom, each its cells joined by "|".
inline QStringList checkRows(const WindowFixture &f)
{
    const QAbstractItemModel *model = checkTable(f)->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells.append(model->index(row, column).data().toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

inline void doubleClickRow(const WindowFixture &f, int row)
{
    QTableView *table = checkTable(f);
    const QRect rect = table->visualRect(table->model()->index(row, 1));
    // A double-click's first press, then the second.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, rect.center());
}

// Whether the box wears the warning look: the palette's tooltip colours.
inline bool looksWarned(const QLineEdit *box)
{
    return box->palette().color(QPalette::Base) == box->palette().color(QPalette::ToolTipBase) &&
           box->palette().color(QPalette::Base) != QLineEdit().palette().color(QPalette::Base);
}
