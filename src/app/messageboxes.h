#pragma once

#include <QString>

// The modal message boxes: questions, errors and notices. The real program shows Qt's boxes;
// tests answer from a script.
class MessageBoxes {
public:
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Icon { None, Question, Information };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~MessageBoxes() = default;

    // Line feeds and carriage returns in the text break the line. The first button is the
    // default; closing a Yes/No/Cancel box with the window's close control answers Cancel.
    virtual Answer message(const QString &text, const QString &title, Buttons buttons,
                           Icon icon = Icon::None) = 0;

    // An error the user caused or a refused file operation: OK alone, no icon.
    void error(const QString &text) { message(text, QStringLiteral("! H I B A ! "), Buttons::Ok); }
    // A Yes/No confirmation with the question icon.
    bool confirm(const QString &text, const QString &title)
    {
        return message(text, title, Buttons::YesNo, Icon::Question) == Answer::Yes;
    }
};
