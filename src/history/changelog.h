#pragma once

#include "files/filestate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// One change of a data file as the history log holds it.
struct LoggedChange {
    // The version kept before the change: its file name in the history folder.
    QString version;
    QString dataFile;
    // "törlés (Kovács Anna)".
    QString label;
    // The data file as the change found it and as the change left it.
    FileState before;
    FileState after;
    // An undo's own version is kept, but the undo is not itself undone.
    bool undoable = true;
    bool undone = false;
    // Logged before its write, with the state after it still to come: a copy of the program
    // stopped between the two leaves it so (see ChangeLog::settle).
    bool pending = false;

    friend bool operator==(const LoggedChange &, const LoggedChange &) = default;
};

// The history log: every change of the data files in the order they were made, oldest first,
// shared by every copy of the program on the folder. It is a file any program or person can
// write: an entry that is not whole, or names something else than a data file and a version by
// its plain name, is left out.
class ChangeLog {
public:
    static ChangeLog fromJson(const QByteArray &json);
    QByteArray toJson() const;

    QList<LoggedChange> &entries() { return m_entries; }
    const QList<LoggedChange> &entries() const { return m_entries; }

    // The index of the change an undo takes back now: the newest one that can be undone and is
    // not yet; -1 when there is none.
    qsizetype lastUndoable() const;
    // After an outside change of the data file, no logged change of it up to the index can be
    // undone any more: they are marked so.
    void closeUpTo(qsizetype index);
    // Completes the changes left pending from the data files as they are now (stateOf gives a
    // data file's state): one whose file is still as it found it was never written and is left
    // out; the others end as their files are.
    void settle(const std::function<FileState(const QString &dataFile)> &stateOf);

private:
    QList<LoggedChange> m_entries;
};
