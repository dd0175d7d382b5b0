#pragma once

#include "addressbook/cim_rekord.h"
#include "files/fileerror.h"

#include <QByteArrayView>
#include <optional>

// Appends the records of the older address file "cim.dat" to the address book "cimz.dat".
//
// A legacy record is 146 bytes: one line of text in the same code page as the address book,
// whose characters 1 to 144 hold the pieces of the address at fixed places, and two bytes that
// end the line (a carriage return and a line feed), which the import ignores. A record holding a
// NUL, carriage return or line feed among its first 144 bytes is not such a line: the import
// stops there and says how many records it had appended before.
class LegacyImport {
public:
    static inline const QString fileName = QStringLiteral("cim.dat");
    static constexpr int recordLength = 146;

    struct Result {
        qint64 appended = 0;
        // The number of the legacy record that could not be read as a line, 0 when none.
        qint64 unreadableRecord = 0;
        std::optional<FileError> error;
    };

    static Result run();

    // The address record a legacy line gives; nullopt when the record is not a line of text.
    static std::optional<cim_rekord> convert(QByteArrayView legacyRecord);
    // The Hungarian text that tells the user how an import that did not finish ended.
    static QString unfinishedMessage(const Result &result);
};
