#pragma once

#include "addressbook/addressrecord.h"
#include "files/fileerror.h"

#include <QByteArrayView>
#include <optional>

// Appends the records of the older address file "cim.dat" to the address book "cimz.dat", all
// in one write. A record the address book already holds, or one that came earlier in the file, is
// left out, by the rule of the other imports (see ImportPlan::identity). A missing "cim.dat" is
// told, and not created.
//
// A legacy record is 146 bytes holding one line of text in the address book's code page, whose
// characters 1 to 144 hold the pieces of the address at fixed places; a line may end early, and
// the pieces past its end come out shorter or empty. Records are met in two layouts, and a file
// keeps to one:
// - a text line: the characters, then a carriage return and a line feed, with whatever fills
//   the rest of the record after them; a line of all 144 characters has no room for the line
//   end, and its last two bytes are ignored;
// - a counted line: a 2-byte little-endian length (at most 144), that many characters, and
//   whatever fills the rest of the record.
// The first record of the file decides: a counted line's second byte is zero, as its length is
// below 256, while a text line's second byte is a character or its line end. A record that is no
// line in its file's layout (a NUL, a lone carriage return or line feed inside the line, a
// length over 144) stops the import, which then says which record it was and how many records it
// had appended before.
class LegacyImport {
public:
    static inline const QString fileName = QStringLiteral("cim.dat");
    static constexpr int recordLength = 146;

    enum class Layout { TextLine, CountedLine };

    struct Result {
        bool missing = false;
        qint64 appended = 0;
        // Left out as already in the address book.
        qint64 duplicates = 0;
        // The number of the legacy record that could not be read as a line, 0 when none.
        qint64 unreadableRecord = 0;
        std::optional<FileError> error;
    };

    static Result run();

    // The layout of a file whose first record this is.
    static Layout layoutOf(QByteArrayView firstRecord);
    // The address record a legacy record gives; nullopt when it is no line in the layout.
    static std::optional<AddressRecord> convert(QByteArrayView legacyRecord, Layout layout);
    // Whether the import stopped before the end of the file, or did not start.
    static bool unfinished(const Result &result);
    // The Hungarian text that tells the user how the import ended.
    static QString message(const Result &result);
};
