/*
 * Links the undo and versions actions to ChangeHistory. Each command asks first, with a question
 * naming the file and address counts, then runs, then goes through report(), which shows any
 * problem, emits fileRestored when a file changed, and calls refresh(). refresh() reads the newest
 * logged change again and names and enables the undo action from it. It runs at construction, on
 * each history-folder change and when the 500 ms timer turns on folder watching.
 */
#include "app/historycommands.h"

#include "addressbook/addressfile.h"
#include "app/messageboxes.h"
#include "app/versionsdialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace {

// " (812 cím)" for a file of addresses that is `size` bytes long; nothing for another file.
QString addressCount(const QString &dataFile, qint64 size)
{
    // For a file that is not an address file no count is given, so the question carries no bracket
    // for it.
    const std::optional<qint64> count = AddressFile::addressCount(dataFile, size);
    return count ? QStringLiteral(" (%1 cím)").arg(*count) : QString();
}

QString undoQuestion(const LoggedChange &change)
{
    // The version kept before the change is a file in the history folder named by change.version.
    // Its size gives the address count the undo would bring back, while the data file's size gives
    // the count that would be kept.
    const qint64 keptSize = QFileInfo(ChangeHistory::folder() + u'/' + change.version).size();
    const qint64 currentSize = QFileInfo(change.dataFile).size();
    return QStringLiteral("Visszavonja ezt a változást: %1?\nA(z) „%2” fájl visszakapja a "
                          "változás előtti tartalmát%3; a mostani tartalma%4 megmarad a korábbi "
                          "változatok között.")
        .arg(change.label, change.dataFile, addressCount(change.dataFile, keptSize),
             addressCount(change.dataFile, currentSize));
}

QString restoreQuestion(const ChangeHistory::Version &version)
{
    const QString dataFile = version.name.dataFile;
    // The first count comes from the size stored with the chosen version, the second from the data
    // file as it is now.
    return QStringLiteral("Visszaállítja a(z) „%1” fájlt a(z) %2-kor mentett változatra%3?\nA "
                          "mentés oka: %4.\nA fájl mostani tartalma%5 előbb a korábbi változatok "
                          "közé kerül, így a visszaállítás is visszavonható.")
        .arg(dataFile, version.name.shownTime(), addressCount(dataFile, version.size),
             version.label, addressCount(dataFile, QFileInfo(dataFile).size()));
}

} // namespace

HistoryCommands::HistoryCommands(MessageBoxes &messages, QAction *undoAction,
                                 QAction *versionsAction, QWidget *window)
    : QObject(window)
    , m_messages(messages)
    , m_undoAction(undoAction)
    , m_window(window)
{
    connect(undoAction, &QAction::triggered, this, &HistoryCommands::undo);
    connect(versionsAction, &QAction::triggered, this, &HistoryCommands::showVersions);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &HistoryCommands::refresh);
    // This first refresh runs before m_watching is set, so it names the undo command without
    // setting up a watch.
    refresh();
    // A folder watch can take the system several milliseconds to set up, which the first frame
    // does not wait for; no change can be made that soon after start.
    QTimer::singleShot(std::chrono::milliseconds(500), this, [this] {
        m_watching = true;
        refresh();
    });
}

void HistoryCommands::refresh()
{
    if (m_watching)
        watchHistoryFolder();
    m_lastChange = ChangeHistory::lastChange();
    QString label = QStringLiteral("&Visszavonás");
    // Ampersands in the change label are doubled so the action shows them as text rather than as a
    // shortcut marker.
    if (m_lastChange)
        label += QStringLiteral(": ") + QString(m_lastChange->label).replace(u'&', "&&");
    m_undoAction->setText(label);
    m_undoAction->setEnabled(m_lastChange.has_value());
}

void HistoryCommands::watchHistoryFolder()
{
    // The data folder tells when the history folder is made; from then on the history folder
    // tells of every change.
    const QString folder = ChangeHistory::folder();
    // Until the history folder exists, the current folder is watched instead. Its directoryChanged
    // signal then fires when the history folder is made, and the next refresh moves the watch
    // there.
    const QString watched = QFileInfo(folder).isDir() ? folder : QDir::currentPath();
    // The watch is replaced only when it differs, so repeated refreshes do not remove and re-add
    // the same path. Removal is skipped when nothing is watched.
    if (m_watcher.directories() != QStringList{watched}) {
        if (!m_watcher.directories().isEmpty())
            m_watcher.removePaths(m_watcher.directories());
        m_watcher.addPath(watched);
    }
}

void HistoryCommands::undo()
{
    // Reading the log again first makes sure the change undone is the newest one now, even if
    // another copy of the program logged one since the menu was named.
    refresh();
    if (!m_lastChange)
        return;
    // Copied because report() calls refresh(), which overwrites m_lastChange.
    const LoggedChange change = *m_lastChange;
    if (!m_messages.confirm(undoQuestion(change),
                            QStringLiteral(" Visszavonás az adatállományban !")))
        return;
    report(ChangeHistory::undo(change), change.dataFile);
}

void HistoryCommands::showVersions()
{
    VersionsDialog dialog(ChangeHistory::versions(), ChangeHistory::folder(), m_window);
    // An accepted dialog can still have no chosen version; that case does nothing, as Cancel does.
    if (dialog.exec() != QDialog::Accepted || !dialog.chosen())
        return;
    const ChangeHistory::Version version = *dialog.chosen();
    if (!m_messages.confirm(restoreQuestion(version),
                            QStringLiteral(" Visszaállítás az adatállományban !")))
        return;
    report(ChangeHistory::restore(version.fileName), version.name.dataFile);
}

void HistoryCommands::report(const ChangeHistory::Outcome &outcome, const QString &dataFile)
{
    // A problem and a change are reported independently, so one outcome can show an error and also
    // emit fileRestored.
    if (!outcome.problem.isEmpty())
        m_messages.error(outcome.problem);
    if (outcome.changed)
        emit fileRestored(dataFile);
    // Refreshing afterwards names the undo command after the change now newest in the log.
    refresh();
}
