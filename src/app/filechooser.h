#pragma once

#include "exchange/exchangefile.h"

#include <QString>
#include <optional>

// The file dialog for files of addresses (vCard or CSV). The real program shows Qt's dialog;
// tests answer from a script.
class FileChooser {
public:
    // A file chosen in the file dialog, and the format of the filter chosen with it.
    struct ChosenFile {
        QString path;
        ExchangeFile::Format filter;
    };

    virtual ~FileChooser() = default;

    // Shows the file dialog for a file to read, or to write; nothing when the user cancels it.
    virtual std::optional<ChosenFile> chooseFileToRead(const QString &title) = 0;
    virtual std::optional<ChosenFile> chooseFileToWrite(const QString &title) = 0;
};
