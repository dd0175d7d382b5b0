#pragma once

#include "userdialogs.h"

#include <QList>
#include <QQueue>

// Answers the program's questions from a queue and records every message asked, so a test
// can check the exact texts. A message with no answer left counts as Cancel and is recorded.
class ScriptedDialogs : public UserDialogs {
public:
    struct Message {
        QString text;
        QString title;
        Buttons buttons;
        Icon icon;
    };

    void answer(std::initializer_list<Answer> answers) { m_answers.append(answers); }

    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon = Icon::None) override;

    const QList<Message> &asked() const { return m_asked; }
    qsizetype unansweredCount() const { return m_unanswered; }
    qsizetype pendingAnswers() const { return m_answers.size(); }
    void clear();

private:
    QQueue<Answer> m_answers;
    QList<Message> m_asked;
    qsizetype m_unanswered = 0;
};
