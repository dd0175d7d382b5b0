#pragma once

#include <QLineEdit>

// A text box that selects its whole text whenever the focus arrives, so typing replaces it.
class SelectingEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
