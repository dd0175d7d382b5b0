#pragma once

#include "addressbook/addressrecord.h"

#include <QByteArrayView>
#include <QList>

#include <limits>

class WorkProgress;

// Reads the addresses of a vCard file (versions 2.1, 3.0 and 4.0, one or many cards): folded
// lines, backslash escapes, quoted-printable values with their character set (2.1), UTF-8
// otherwise. Each card gives the five texts of an address record:
// - the name from FN, or from N in Hungarian order (family name first) when there is no FN;
// - the second name line from ORG when the card is a person's (not an organisation's) and ORG is
//   not the name itself;
// - the town, street (with the extended address) and postcode from the first preferred address
//   (TYPE=pref, or PREF=1 in 4.0), else the first home one, else the first ADR; all three empty
//   when the card has none.
// Line breaks and tabs inside values become spaces. Properties the program has no place for
// (TEL, EMAIL, PHOTO, ...) are skipped.
namespace VCardReader {

// A line longer than this (a photo, for example) is skipped, so that no single line can make the
// import slow or large.
constexpr qsizetype longestLine = qsizetype(1) << 20;

struct Result {
    QList<AddressRecord::Texts> addresses;
    int skippedLines = 0;
    // Cards that a BEGIN:VCARD cut short before their END:VCARD, left out.
    int lostCards = 0;
    // Reading stopped at a card past mostAddresses.
    bool tooMany = false;
};

// Reads at most mostAddresses cards, telling the progress how many kilobytes of the data it has
// read and stopping when it is cancelled.
Result read(QByteArrayView data, qsizetype mostAddresses = std::numeric_limits<qsizetype>::max(),
            WorkProgress *progress = nullptr);
// Whether the data begins as a vCard file does.
bool looksLikeVCard(QByteArrayView data);

} // namespace VCardReader
