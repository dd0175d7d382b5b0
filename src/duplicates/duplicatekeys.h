#pragma once

#include "addressbook/addressrecord.h"

#include <QString>
#include <QStringList>

// The parts of an address that tell whether two entries are the same person at the same place,
// with what people write differently set aside: letter case, accents, spaces and punctuation,
// titles before a name ("Dr.", "ifj.", "id.", "özv."), and the usual abbreviations of Hungarian
// street kinds ("u." for "utca", "krt." for "körút", "ltp." for "lakótelep").
struct DuplicateKeys {
    // The name's words, titles left out: "Dr. Kovács Anna" gives {"kovacs", "anna"}.
    QStringList nameWords;
    QString town;
    // The street with its kind and house number: "Fő u. 1." gives "fo utca 1".
    QString street;
    // Empty when the entry has none.
    QString postcode;

    static DuplicateKeys of(const AddressRecord &record);
    // The text in lower case without accents, every run of other than letters and digits one
    // space.
    static QString folded(const QString &text);

    QString name() const { return nameWords.join(u' '); }
    // Whether the street names a house number, so that it is an address and not only a street.
    bool hasHouseNumber() const;
};
