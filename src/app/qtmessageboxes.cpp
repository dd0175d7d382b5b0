/*
 * Shows a modal QMessageBox for a MessageBoxes question and maps the pressed button back to an
 * Answer. withLineBreaks first turns every kind of line break in the text into one newline, and
 * the text is always shown as plain text, never as rich text.
 */
#include "app/qtmessageboxes.h"

#include "app/autorepeatguard.h"

#include <QMessageBox>

MessageBoxes::Answer QtMessageBoxes::message(const QString &text, const QString &title,
                                             Buttons buttons, Icon icon)
{
    // Any icon other than Question or Information shows no icon, Icon::None included.
    const QMessageBox::Icon shown = icon == Icon::Question      ? QMessageBox::Question
                                    : icon == Icon::Information ? QMessageBox::Information
                                                                : QMessageBox::NoIcon;
    QMessageBox box(shown, title, withLineBreaks(text), QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
    new AutoRepeatGuard(&box);
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Any result other than Yes, No or Ok, such as the Cancel button, is read as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

QString QtMessageBoxes::withLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r') {
            result.append(c);
            continue;
        }
        const QChar partner = c == u'\n' ? u'\r' : u'\n';
        // A pair of breaks in either order counts as one: "\r\n" and "\n\r" each become one "\n".
        // "\n\n" stays as two breaks, because the partner must be the other character.
        if (i + 1 < text.size() && text.at(i + 1) == partner)
            ++i;
        result.append(u'\n');
    }
    return result;
}
