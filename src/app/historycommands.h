#pragma once

#include "history/changehistory.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <optional>

class MessageBoxes;
class QAction;
class QWidget;

// The "Címtár" menu's way back: "Visszavonás: <the change>" takes back the newest change of a data
// file, and "Korábbi változatok..." lists the kept versions and restores one. Each asks first,
// naming what it will change. The undo command follows the history log as every copy of the
// program on the folder writes it: it is named and enabled anew whenever the history folder
// changes (watched from shortly after start) and before the menu opens.
class HistoryCommands : public QObject {
    Q_OBJECT

public:
    HistoryCommands(MessageBoxes &messages, QAction *undoAction, QAction *versionsAction,
                    QWidget *window);

    // Reads the log again and names the undo command by its newest change.
    void refresh();

signals:
    // A data file was put back as it was; whatever shows it is made again.
    void fileRestored(const QString &dataFile);

private:
    void undo();
    void showVersions();
    // Tells what did not go as asked, and that a file changed.
    void report(const ChangeHistory::Outcome &outcome, const QString &dataFile);
    void watchHistoryFolder();

    MessageBoxes &m_messages;
    QAction *m_undoAction;
    QWidget *m_window;
    std::optional<LoggedChange> m_lastChange;
    QFileSystemWatcher m_watcher;
    bool m_watching = false;
};
