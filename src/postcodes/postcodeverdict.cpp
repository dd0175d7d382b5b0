/*
 * Classifies a postcode and town pair against a PostcodeBook and puts the result into words. of
 * trims both fields, checks the postcode's four digits, looks up its settlements and decides the
 * kind. hint and finding then turn a verdict into the short text of the entry box or the full text
 * of the address-book check.
 */
#include "postcodes/postcodeverdict.h"

#include "files/fieldtext.h"
#include "postcodes/postcodebook.h"

namespace {

// "Budapest" alone or followed by its district ("Budapest XIII.", "Budapest, XIII. ker.").
bool isBudapest(const QString &foldedTown)
{
    static const QString budapest = QStringLiteral("budapest");
    // The character after the name must not be a letter: "budapest xiii." and "budapest," pass,
    // but a name that merely starts with "budapest" and goes on in letters does not.
    return foldedTown.startsWith(budapest) &&
           (foldedTown.size() == budapest.size() || !foldedTown.at(budapest.size()).isLetter());
}

} // namespace

std::optional<int> PostcodeVerdict::fourDigits(const QString &postcode)
{
    return PostcodeBook::valueOf(FieldText::trimmed(postcode));
}

PostcodeVerdict PostcodeVerdict::of(const PostcodeBook &book, const QString &postcode,
                                    const QString &town)
{
    PostcodeVerdict verdict;
    const std::optional<int> code = fourDigits(postcode);
    if (!code) {
        // Only a blank postcode counts as empty; anything else that is not four digits, such as
        // "902" or "90a1", is NotFourDigits.
        verdict.kind = FieldText::trimmed(postcode).isEmpty() ? Kind::Empty : Kind::NotFourDigits;
        return verdict;
    }
    verdict.postcode = FieldText::trimmed(postcode);
    verdict.settlements = book.settlements(*code);
    const QString foldedTown = FieldText::trimmed(town).toCaseFolded();
    // Values 1000 to 1999 (code / 1000 == 1) accept Budapest and its districts even when the book
    // lacks that postcode. An empty town never matches, so it falls to Unknown or
    // OtherSettlements.
    if (!foldedTown.isEmpty() &&
        (book.serves(*code, foldedTown) || (*code / 1000 == 1 && isBudapest(foldedTown))))
        verdict.kind = Kind::Matches;
    else if (verdict.settlements.isEmpty())
        verdict.kind = Kind::Unknown;
    else
        verdict.kind = Kind::OtherSettlements;
    return verdict;
}

QString PostcodeVerdict::hint() const
{
    constexpr qsizetype shownNames = 5;
    switch (kind) {
    case Kind::Unknown:
        return QStringLiteral("Ismeretlen irányítószám");
    case Kind::OtherSettlements: {
        // For example, seven settlements show the first five followed by "..."; five or fewer show
        // all of them.
        QStringList names = settlements.first(qMin(shownNames, settlements.size()));
        if (settlements.size() > shownNames)
            names.append(QStringLiteral("..."));
        return QStringLiteral("A %1 irányítószám: %2")
            .arg(postcode, names.join(QStringLiteral(", ")));
    }
    // Matches, Empty and NotFourDigits give no hint.
    default:
        return QString();
    }
}

QString PostcodeVerdict::finding() const
{
    switch (kind) {
    case Kind::Empty:
        return QStringLiteral("Nincs irányítószám");
    case Kind::NotFourDigits:
        return QStringLiteral("Nem négy számjegy");
    case Kind::Unknown:
        return QStringLiteral("Ismeretlen irányítószám");
    // A known postcode lists every settlement, without hint's limit. A Budapest match on a
    // postcode the book lacks gives empty text.
    default:
        return settlements.join(QStringLiteral(", "));
    }
}
