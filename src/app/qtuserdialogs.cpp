/*
 * Implements UserDialogs with Qt's stock dialogs over m_parent. It shows message boxes whose
 * button maps to an Answer, a file dialog for vCard or CSV exchange files that remembers its
 * folder between calls, the print dialog, the envelope preview and the default printer's printable
 * area. chooseFileToRead and chooseFileToWrite both go through chooseFile. chooseFile sets the
 * dialog's mode and filters, and it reads the file format back from the chosen filter, not from
 * the file name.
 */
#include "app/qtuserdialogs.h"

#include "app/previewdialog.h"
#include "app/printeroutput.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

UserDialogs::Answer QtUserDialogs::message(const QString &text, const QString &title,
                                           Buttons buttons, Icon icon)
{
    const QMessageBox::Icon shown = icon == Icon::Question      ? QMessageBox::Question
                                    : icon == Icon::Information ? QMessageBox::Information
                                                                : QMessageBox::NoIcon;
    QMessageBox box(shown, title, withLineBreaks(text), QMessageBox::NoButton, m_parent);
    box.setTextFormat(Qt::PlainText);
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

std::optional<UserDialogs::ChosenFile> QtUserDialogs::chooseFileToRead(const QString &title)
{
    return chooseFile(title, false);
}

std::optional<UserDialogs::ChosenFile> QtUserDialogs::chooseFileToWrite(const QString &title)
{
    return chooseFile(title, true);
}

std::optional<UserDialogs::ChosenFile> QtUserDialogs::chooseFile(const QString &title, bool toWrite)
{
    // Both filters are offered in either mode. The table filter's text is compared whole further
    // down, so any change to it must stay the same in those comparisons.
    const QString vCards = QStringLiteral("vCard névjegyek (*.vcf *.vcard)");
    const QString table = QStringLiteral("CSV táblázat (*.csv *.txt)");
    // m_folder stays empty until a first file has been accepted, so the first dialog opens in the
    // home folder.
    QFileDialog dialog(m_parent, title, m_folder.isEmpty() ? QDir::homePath() : m_folder);
    dialog.setNameFilters({vCards, table});
    if (toWrite) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets the chosen filter's.
        const auto suffixFor = [&](const QString &filter) {
            return filter == table ? QStringLiteral("csv") : QStringLiteral("vcf");
        };
        // Choosing the other format changes the extension of the name in the box along.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&](const QString &filter) {
                             dialog.setDefaultSuffix(suffixFor(filter));
                             // Only a single typed name that already has a known exchange-file
                             // extension is renamed. A name without one keeps its text and gets
                             // the default suffix when it is accepted.
                             const QStringList typed = dialog.selectedFiles();
                             if (typed.size() != 1 || !ExchangeFile::formatOfName(typed.first()))
                                 return;
                             // completeBaseName drops only the last suffix, so "lista.old.vcf"
                             // becomes "lista.old.csv" when the table filter is chosen.
                             dialog.selectFile(QFileInfo(typed.first()).completeBaseName() + u'.' +
                                               suffixFor(filter));
                         });
        // Saving starts on the table filter, so its suffix and the suggested name agree.
        dialog.selectNameFilter(table);
        dialog.setDefaultSuffix(suffixFor(table));
        dialog.selectFile(QStringLiteral("címjegyzék.csv"));
    } else {
        // Reading accepts only a file that already exists.
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    // The next read or write dialog opens in this file's folder.
    m_folder = QFileInfo(path).absolutePath();
    // The format follows the selected filter, not the extension: a ".vcf" file picked under the
    // table filter comes back as Csv.
    return ChosenFile{path, dialog.selectedNameFilter() == table ? ExchangeFile::Format::Csv
                                                                 : ExchangeFile::Format::VCard};
}

QString QtUserDialogs::withLineBreaks(const QString &text)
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
        // As in the message boxes, "\r\n" or "\n\r" becomes one break, so Windows-style text gets
        // no blank lines.
        if (i + 1 < text.size() && text.at(i + 1) == partner)
            ++i;
        result.append(u'\n');
    }
    return result;
}

PrintableArea QtUserDialogs::defaultPrintableArea()
{
    // A fresh QPrinter starts on the system's default printer, so the area belongs to that
    // printer, not to one picked in choosePrinter.
    const QPrinter printer(QPrinter::HighResolution);
    return PrinterOutput::printableArea(printer);
}

bool QtUserDialogs::preview(const QList<EnvelopePage> &pages, const PrintableArea &area)
{
    PreviewDialog dialog(pages, area, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtUserDialogs::choosePrinter(QPrinter &printer)
{
    // On acceptance the dialog has written the chosen printer and its settings into printer. False
    // means the user cancelled.
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}
