/*
 * Selects the whole text when focus arrives, except on window activation or popup close.
 */
#include "app/selectingedit.h"

#include <QFocusEvent>

void SelectingEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        setSelection(0, text().size());
}
