#pragma once

#include "addressbook/addressrecord.h"

#include <QByteArrayView>
#include <QList>
#include <QStringList>

#include <limits>

class WorkProgress;

// Reads the addresses of a CSV file as spreadsheets and contact programs write it: UTF-8 (with or
// without a byte order mark) or, when the bytes are not UTF-8, the Central European code page;
// comma, semicolon or tab as separator, whichever the header line uses most; RFC 4180 quoting.
// Columns are found by their header, without regard to case and accents: this program's own
// export, Google Contacts, Outlook and plain Hungarian headings. A name is taken from a name
// column, or put together in Hungarian order (family name first) from first, middle and last name
// columns. Of several addresses (Google's first address, Outlook's home, business and other
// address) a row gives the first one it fills.
namespace CsvReader {

// A row longer than this is skipped, so that no single line can make the import slow or large.
constexpr qsizetype longestRow = qsizetype(1) << 20;

struct Result {
    QList<AddressRecord::Texts> addresses;
    // Whether the header names a name column; when not, nothing is read.
    bool recognised = false;
    QStringList headers;
    int skippedLines = 0;
    // Reading stopped at an address past mostAddresses.
    bool tooMany = false;
};

// Reads at most mostAddresses addresses, telling the progress how many kilobytes of the data it
// has read and stopping when it is cancelled.
Result read(QByteArrayView data, qsizetype mostAddresses = std::numeric_limits<qsizetype>::max(),
            WorkProgress *progress = nullptr);

} // namespace CsvReader
