#include "scripteddialogs.h"

UserDialogs::Answer ScriptedDialogs::message(const QString &text, const QString &title,
                                             Buttons buttons, Icon icon)
{
    m_asked.append({text, title, buttons, icon});
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_answers.isEmpty()) {
        ++m_unanswered;
        return Answer::Cancel;
    }
    return m_answers.dequeue();
}

void ScriptedDialogs::clear()
{
    m_answers.clear();
    m_asked.clear();
    m_unanswered = 0;
}
