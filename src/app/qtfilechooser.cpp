/*
 * Shows Qt's file dialog for the exchange files, with a vCard filter and a CSV filter. It
 * remembers the folder of the last chosen file as the next starting folder. The format it returns
 * follows the selected filter, not the file's extension.
 */
#include "app/qtfilechooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

std::optional<FileChooser::ChosenFile> QtFileChooser::chooseFileToRead(const QString &title)
{
    return chooseFile(title, false);
}

std::optional<FileChooser::ChosenFile> QtFileChooser::chooseFileToWrite(const QString &title)
{
    return chooseFile(title, true);
}

std::optional<FileChooser::ChosenFile> QtFileChooser::chooseFile(const QString &title, bool toWrite)
{
    const QString vCards = QStringLiteral("vCard névjegyek (*.vcf *.vcard)");
    const QString table = QStringLiteral("CSV táblázat (*.csv *.txt)");
    // Starts in the home folder until a file has been chosen once.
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
                             const QStringList typed = dialog.selectedFiles();
                             // Only a single typed name whose extension formatOfName recognises is
                             // rewritten; with list.csv typed and the vCard filter chosen, the box
                             // becomes list.vcf.
                             if (typed.size() != 1 || !ExchangeFile::formatOfName(typed.first()))
                                 return;
                             dialog.selectFile(QFileInfo(typed.first()).completeBaseName() + u'.' +
                                               suffixFor(filter));
                         });
        // Saving starts on the CSV filter, with its suffix and a suggested name ending in .csv.
        dialog.selectNameFilter(table);
        dialog.setDefaultSuffix(suffixFor(table));
        dialog.selectFile(QStringLiteral("címjegyzék.csv"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // Cancelling, or accepting with no file, gives nothing and keeps the remembered folder.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    m_folder = QFileInfo(path).absolutePath();
    // Any filter other than the CSV one counts as vCard.
    return ChosenFile{path, dialog.selectedNameFilter() == table ? ExchangeFile::Format::Csv
                                                                 : ExchangeFile::Format::VCard};
}
