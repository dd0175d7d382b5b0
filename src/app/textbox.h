#pragma once

#include <QLineEdit>

// A text box of the main window. It holds one line: a line break, tab or other control
// character that arrives (pasted, dropped or typed) becomes a space, so none can reach a record,
// the own-address file or a printed line. What it selects when the focus arrives is set per box.
class TextBox : public QLineEdit {
    Q_OBJECT

public:
    enum class FocusSelection {
        // As any text box: the whole text when reached with Tab.
        Standard,
        // Never: the cursor goes where it goes and typing adds to the text.
        None,
        // The whole text whenever the focus arrives, so typing replaces it; not when the window
        // merely becomes active again.
        WholeText,
    };

    explicit TextBox(FocusSelection selection, QWidget *parent = nullptr);

    // Moves the focus here and selects as arriving focus does, even while the window waits to be
    // active again after a question box (the focus then arrives as a reactivation).
    void takeFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    FocusSelection m_selection;
};
