#pragma once

#include "app/messageboxes.h"

class QWidget;

// The message boxes as QMessageBox over the given window.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }

    void setParent(QWidget *parent) { m_parent = parent; }

    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon = Icon::None) override;

    // Turns each line feed, carriage return, or pair of the two into one line break.
    static QString withLineBreaks(const QString &text);

private:
    QWidget *m_parent;
};
