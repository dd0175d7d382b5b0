#pragma once

#include "exchange/exchangefile.h"
#include "printing/envelopepage.h"
#include "printing/printablearea.h"

#include <QList>
#include <QString>
#include <optional>

class QPrinter;

// The modal questions the program asks the user, the print dialog and the print preview, and the
// printer the print dialog offers first. The real program shows Qt's dialogs and asks the system;
// tests answer from a script.
class UserDialogs {
public:
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Icon { None, Question, Information };
    enum class Answer { Ok, Yes, No, Cancel };

    // A file chosen in the file dialog, and the format of the filter chosen with it.
    struct ChosenFile {
        QString path;
        ExchangeFile::Format filter;
    };

    virtual ~UserDialogs() = default;

    // Line feeds and carriage returns in the text break the line. The first button is the
    // default; closing a Yes/No/Cancel box with the window's close control answers Cancel.
    virtual Answer message(const QString &text, const QString &title, Buttons buttons,
                           Icon icon = Icon::None) = 0;

    // Shows the file dialog for a file of addresses (vCard or CSV) to read, or to write; nothing
    // when the user cancels it.
    virtual std::optional<ChosenFile> chooseFileToRead(const QString &title) = 0;
    virtual std::optional<ChosenFile> chooseFileToWrite(const QString &title) = 0;

    // Shows the system's print dialog for the printer; false when the user cancels it.
    virtual bool choosePrinter(QPrinter &printer) = 0;

    // Where the printer that the print dialog offers first prints: its paper and printable area.
    virtual PrintableArea defaultPrintableArea() = 0;
    // Shows the envelope pages as they would print in the area; true when the user asks to print
    // them.
    virtual bool preview(const QList<EnvelopePage> &pages, const PrintableArea &area) = 0;

    // An error the user caused or a refused file operation: OK alone, no icon.
    void error(const QString &text) { message(text, QStringLiteral("! H I B A ! "), Buttons::Ok); }
    // A Yes/No confirmation with the question icon.
    bool confirm(const QString &text, const QString &title)
    {
        return message(text, title, Buttons::YesNo, Icon::Question) == Answer::Yes;
    }
};
