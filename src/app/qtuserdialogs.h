#pragma once

#include "app/userdialogs.h"

class QWidget;

// The real dialogs: QMessageBox and QPrintDialog over the given window.
class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }

    void setParent(QWidget *parent) { m_parent = parent; }

    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon = Icon::None) override;
    bool choosePrinter(QPrinter &printer) override;

    // Turns each line feed, carriage return, or pair of the two into one line break.
    static QString withLineBreaks(const QString &text);

private:
    QWidget *m_parent;
};
