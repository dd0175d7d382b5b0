#pragma once

#include "addressbook/addressrecord.h"
#include "files/fileerror.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The groups of look-alike entries the user said are not the same person, remembered in a text
// file of the user's settings (never beside the data files): a line a group, each entry by its
// name, town, street and postcode as DuplicateKeys folds them. A group is not offered again
// while it holds exactly those entries; one more or one less look-alike is offered anew.
class NotSameGroups {
public:
    explicit NotSameGroups(QString path);

    // ~/.config/tamrelo/nemugyanaz.txt.
    static QString defaultPath();

    bool contains(const QList<AddressRecord> &group) const;
    // Remembers the group, on disk before this returns.
    std::optional<FileError> add(const QList<AddressRecord> &group);

private:
    static QString lineOf(const QList<AddressRecord> &group);

    QString m_path;
    QSet<QString> m_lines;
};
