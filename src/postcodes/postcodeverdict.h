#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class PostcodeBook;

// What a postcode says about the town written beside it. A mismatch is only a hint: the table
// can be out of date, so nothing is ever refused because of it.
struct PostcodeVerdict {
    enum class Kind {
        // The postcode serves the town (any 1xxx postcode serves Budapest and its districts).
        Matches,
        Empty,
        NotFourDigits,
        // Four digits that no settlement has.
        Unknown,
        // The postcode serves other settlements than the town written, or the town is empty.
        OtherSettlements,
    };

    Kind kind = Kind::Empty;
    // The four digits as written, when they are four digits.
    QString postcode;
    // The settlements the postcode serves, when it is known.
    QStringList settlements;

    // Postcode and town as typed or stored; surrounding spaces do not count, nor letter case.
    static PostcodeVerdict of(const PostcodeBook &book, const QString &postcode,
                              const QString &town);
    // The value of a postcode of exactly four digits (surrounding spaces aside), else nothing.
    static std::optional<int> fourDigits(const QString &postcode);

    // The hint shown at the postcode box: which settlements the postcode serves ("A 9021
    // irányítószám: Győr", at most five names and then "..."), "Ismeretlen irányítószám", or
    // empty when there is nothing to say (a match, or a postcode still being typed).
    QString hint() const;
    // What the address-book check says about the postcode: the settlements it serves, all of
    // them, or why it serves none.
    QString finding() const;
};
