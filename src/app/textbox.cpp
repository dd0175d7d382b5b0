/*
 * Keeps a line edit to a single line through a validator that rewrites each change with
 * FieldText::singleLine, and decides per box what arriving focus selects.
 */
#include "app/textbox.h"

#include "files/fieldtext.h"

#include <QFocusEvent>
#include <QValidator>

namespace {

// Turns every line break and control character of the text into a space as it changes.
class SingleLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        // The cursor is recomputed from the text before it, cleaned the same way, so it stays
        // after the same characters; Acceptable means no input is ever refused.
        position = static_cast<int>(FieldText::singleLine(input.left(position)).size());
        input = FieldText::singleLine(input);
        return Acceptable;
    }
};

} // namespace

TextBox::TextBox(FocusSelection selection, QWidget *parent)
    : QLineEdit(parent)
    , m_selection(selection)
{
    setValidator(new SingleLineValidator(this));
}

void TextBox::takeFocus()
{
    setFocus();
    if (m_selection == FocusSelection::WholeText)
        selectAll();
}

void TextBox::focusInEvent(QFocusEvent *event)
{
    // Read before the base handler, which may select everything on Tab, so None clears only a
    // selection the focus itself made.
    const bool hadSelection = hasSelectedText();
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    switch (m_selection) {
    case FocusSelection::Standard:
        break;
    case FocusSelection::None:
        if (!hadSelection)
            deselect();
        break;
    case FocusSelection::WholeText:
        // Reactivation of the window and a closing popup keep the cursor where the user left it.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            selectAll();
        break;
    }
}
