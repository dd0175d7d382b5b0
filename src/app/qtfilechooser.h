#pragma once

#include "app/filechooser.h"

class QWidget;

// The file dialog as QFileDialog over the given window. It opens where the user last chose a
// file, at first in the home folder.
class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }

    void setParent(QWidget *parent) { m_parent = parent; }

    std::optional<ChosenFile> chooseFileToRead(const QString &title) override;
    std::optional<ChosenFile> chooseFileToWrite(const QString &title) override;

private:
    std::optional<ChosenFile> chooseFile(const QString &title, bool toWrite);

    QWidget *m_parent;
    QString m_folder;
};
