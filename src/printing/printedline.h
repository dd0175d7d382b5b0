#pragma once

#include <QFont>
#include <QRectF>
#include <QString>

// A line of text as it is printed: its font and its box in millimetres from the printable
// area's top-left corner, from the top of its type to the bottom and as wide as the text (no
// width where only the drawing needs the line), and where its baseline lies below the top.
struct PrintedLine {
    QString text;
    QFont font;
    QRectF box;
    qreal ascent = 0;
};
