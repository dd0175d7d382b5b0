#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QStringList>
#include <optional>

// The Hungarian postcodes and the settlements each one serves. A postcode can serve several
// settlements, and a large town has many postcodes.
class PostcodeBook {
public:
    // Reads lines of "postcode<TAB>settlement<TAB>settlement...", UTF-8; lines starting with "#"
    // and lines that are not a four-digit postcode with at least one name are passed over.
    static PostcodeBook fromText(QByteArrayView text);
    // The table shipped inside the program, read on the first call only, so a start that never
    // checks a postcode never pays for it.
    static const PostcodeBook &shipped();
    // The value of a postcode written as exactly four ASCII digits, else nothing.
    static std::optional<int> valueOf(QStringView digits);

    // The settlements the postcode serves, in the table's order; empty when it is unknown.
    const QStringList &settlements(int postcode) const;
    // Whether the postcode serves a settlement of that name, given case-folded.
    bool serves(int postcode, QStringView foldedName) const;
    qsizetype postcodeCount() const { return m_entries.size(); }

private:
    struct Entry {
        QStringList names;
        QStringList foldedNames;
    };

    QHash<int, Entry> m_entries;
};
