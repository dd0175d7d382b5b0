/*
 * A click counts only when the left button is both pressed and released over the picture, and
 * m_pressed links those two events.
 */
#include "app/clickablepicture.h"

#include <QMouseEvent>

ClickablePicture::ClickablePicture(QWidget *parent)
    : QLabel(parent)
{
    setScaledContents(true);
}

void ClickablePicture::mousePressEvent(QMouseEvent *event)
{
    // A press of any other button clears the flag, so its release cannot complete a click.
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed && focusPolicy() != Qt::NoFocus)
        setFocus(Qt::MouseFocusReason);
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (m_pressed && event->button() == Qt::LeftButton && inside) {
        m_pressed = false;
        emit clicked();
    }
}
