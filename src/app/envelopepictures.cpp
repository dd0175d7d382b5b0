/*
 * Draws the program's pictures with QPainter onto transparent pixmaps. The icon is drawn at 32
 * pixels and scaled for other sizes. windowIcon adds it at 16, 32 and 48 pixels. The three
 * envelope pictures share drawnEnvelope, which draws a white, black-bordered rectangle filling the
 * pixmap and then lets each picture add its own lines or text with the same painter.
 */
#include "app/envelopepictures.h"

#include "app/windowfonts.h"

#include <QPainter>

namespace EnvelopePictures {

namespace {

// An envelope outline of the given size in pixels, with drawInside adding its own lines.
template <typename Draw> QPixmap drawnEnvelope(int width, int height, Draw drawInside)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        // A 1-pixel pen on drawRect covers one pixel more than the size given, so a 48×34 outline
        // spans x 0 to 47 and y 0 to 33.
        painter.drawRect(0, 0, width - 1, height - 1);
        drawInside(painter);
    }
    return pixmap;
}

} // namespace

QPixmap iconPixmap(int size)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::white);
        painter.drawRect(1, 5, 29, 21);

        painter.setPen(QPen(Qt::blue, 1));
        for (int y : {8, 10, 12})
            painter.drawLine(3, y, 11, y);
        for (int y : {17, 19, 21})
            painter.drawLine(12, y, 25, y);

        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        painter.setBrush(Qt::lightGray);
        painter.drawRect(22, 7, 6, 7);
        painter.fillRect(23, 8, 5, 3, Qt::cyan);
        painter.fillRect(24, 11, 3, 2, Qt::red);

        for (int y : {18, 20, 22})
            painter.fillRect(3, y, 6, 1, Qt::red);
    }
    // Sizes 16 and 48 are scaled from the 32-pixel drawing; the square stays square.
    return size == 32 ? pixmap : pixmap.scaled(size, size, Qt::KeepAspectRatio);
}

QIcon windowIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(iconPixmap(size));
    return icon;
}

QPixmap normalEnvelope()
{
    return drawnEnvelope(48, 34, [](QPainter &painter) {
        // The flap lines run from the top corners to a point below the middle, and from the bottom
        // corners up toward it.
        painter.drawLine(0, 0, 24, 19);
        painter.drawLine(47, 0, 24, 19);
        painter.drawLine(0, 33, 19, 15);
        painter.drawLine(47, 33, 29, 15);
    });
}

QPixmap c5Envelope()
{
    return drawnEnvelope(34, 48, [](QPainter &painter) {
        painter.drawLine(0, 0, 33, 47);
        painter.drawLine(33, 0, 0, 47);
    });
}

QPixmap chequeEnvelope()
{
    return drawnEnvelope(80, 120, [](QPainter &painter) {
        painter.drawLine(0, 0, 40, 40);
        painter.drawLine(79, 0, 40, 40);
        // The window's own bold face, which is loaded already, at the picture's size.
        QFont font = WindowFonts::formFont();
        // A pixel size keeps the text the same size in the picture whatever the screen's
        // resolution.
        font.setPixelSize(28);
        painter.setFont(font);
        painter.drawText(QRect(0, 50, 80, 60), Qt::AlignCenter, QStringLiteral("A4"));
    });
}

} // namespace EnvelopePictures
