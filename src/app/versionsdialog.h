#pragma once

#include "history/changehistory.h"

#include <QDialog>
#include <optional>

class QPushButton;
class QTreeWidget;

// "Korábbi változatok": the kept versions of the data files, newest first, each with the time it
// was kept, its file, the change it was kept before, its number of addresses and its size. The
// user picks one to restore ("Visszaállítás...", or a double click), or closes the list.
class VersionsDialog : public QDialog {
    Q_OBJECT

public:
    VersionsDialog(QList<ChangeHistory::Version> versions, const QString &folder, QWidget *parent);

    // The version picked to restore; nothing when none was.
    std::optional<ChangeHistory::Version> chosen() const;

private:
    QList<ChangeHistory::Version> m_versions;
    QTreeWidget *m_list;
    QPushButton *m_restoreButton;
};
