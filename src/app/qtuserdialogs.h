#pragma once

#include "app/userdialogs.h"

class QWidget;

// The real dialogs: QMessageBox, QFileDialog, QPrintDialog and the preview over the given window;
// the default printer as Qt and CUPS know it.
class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }

    void setParent(QWidget *parent) { m_parent = parent; }

    Answer message(const QString &text, const QString &title, Buttons buttons,
                   Icon icon = Icon::None) override;
    std::optional<ChosenFile> chooseFileToRead(const QString &title) override;
    std::optional<ChosenFile> chooseFileToWrite(const QString &title) override;
    bool choosePrinter(QPrinter &printer) override;
    PrintableArea defaultPrintableArea() override;
    bool preview(const QList<EnvelopePage> &pages, const PrintableArea &area) override;

    // Turns each line feed, carriage return, or pair of the two into one line break.
    static QString withLineBreaks(const QString &text);

private:
    std::optional<ChosenFile> chooseFile(const QString &title, bool toWrite);

    QWidget *m_parent;
    // The file dialog opens where the user last chose a file, at first in the home folder.
    QString m_folder;
};
