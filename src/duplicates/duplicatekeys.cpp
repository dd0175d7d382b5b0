/*
 * Turns an address record into the folded keys that the duplicate finder compares. Every text is
 * lower-cased, stripped of accents and cut down to words joined by single spaces. Titles are
 * dropped from the name and street-kind abbreviations are written out in full, so two spellings of
 * one address give equal keys.
 */
#include "duplicates/duplicatekeys.h"

#include "files/fieldtext.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The titles are written as they look after folding, with no dots or accents, because they are
// matched against folded words.
const QSet<QString> &titles()
{
    static const QSet<QString> words{QStringLiteral("dr"),   QStringLiteral("ifj"),
                                     QStringLiteral("id"),   QStringLiteral("ozv"),
                                     QStringLiteral("prof"), QStringLiteral("ing")};
    return words;
}

// Both sides are folded forms. A word not in the table is kept as it is, so "fo u 1" becomes "fo
// utca 1".
const QHash<QString, QString> &streetKinds()
{
    static const QHash<QString, QString> kinds{
        {QStringLiteral("u"), QStringLiteral("utca")},
        {QStringLiteral("krt"), QStringLiteral("korut")},
        {QStringLiteral("ltp"), QStringLiteral("lakotelep")},
        {QStringLiteral("sgt"), QStringLiteral("sugarut")},
        {QStringLiteral("sug"), QStringLiteral("sugarut")},
        {QStringLiteral("rkp"), QStringLiteral("rakpart")},
        {QStringLiteral("sz"), QStringLiteral("szam")},
    };
    return kinds;
}

} // namespace

QString DuplicateKeys::folded(const QString &text)
{
    QString plain;
    plain.reserve(text.size());
    // Starting as though a space had just been written means leading punctuation never produces a
    // leading space.
    bool space = true;
    for (const QChar c : text) {
        // An accented letter is its base letter: "ő" is "o" with a mark.
        const QChar base = c.unicode() < 0x80 || c.decompositionTag() == QChar::NoDecomposition
                               ? c
                               : c.decomposition().at(0);
        // A combining mark is dropped outright instead of becoming a space, so a letter followed
        // by its accent mark stays one word.
        if (base.isLetterOrNumber()) {
            plain.append(base.toCaseFolded());
            space = false;
        } else if (!space && !base.isMark()) {
            plain.append(u' ');
            space = true;
        }
    }
    // Trailing punctuation leaves exactly one space at the end, and it is removed here.
    if (plain.endsWith(u' '))
        plain.chop(1);
    return plain;
}

DuplicateKeys DuplicateKeys::of(const AddressRecord &record)
{
    DuplicateKeys keys;
    for (const QString &word :
         folded(FieldText::trimmed(record.name)).split(u' ', Qt::SkipEmptyParts)) {
        // A title is dropped wherever it stands in the name, not only at the front.
        if (!titles().contains(word))
            keys.nameWords.append(word);
    }
    keys.town = folded(FieldText::trimmed(record.town));
    QStringList street = folded(FieldText::trimmed(record.street)).split(u' ', Qt::SkipEmptyParts);
    for (QString &word : street)
        word = streetKinds().value(word, word);
    keys.street = street.join(u' ');
    // The postcode is only trimmed, not folded, so it is compared as written.
    keys.postcode = FieldText::trimmed(record.postcode);
    return keys;
}

bool DuplicateKeys::hasHouseNumber() const
{
    // A digit anywhere in the street is enough.
    return std::any_of(street.begin(), street.end(), [](QChar c) { return c.isDigit(); });
}
