#pragma once

#include "addressbook/addressrecord.h"
#include "files/fileresult.h"

#include <QList>
#include <QString>
#include <optional>

class WorkProgress;

// Files of addresses that other programs read and write: vCard (phones, mail programs, contact
// services) and CSV (spreadsheets, contact exports).
namespace ExchangeFile {

enum class Format { VCard, Csv };

// A larger file is not read at all, so that no file can make the import slow or large.
constexpr qint64 largestFile = qint64(32) << 20;
// A file of more addresses than this is refused as a whole, so that no file can make the import
// slow or large: a real address book never reaches it.
constexpr qsizetype mostAddresses = 200000;

// The format a file name's extension stands for: .vcf or .vcard, .csv; nothing for another one.
std::optional<Format> formatOfName(const QString &path);

struct Incoming {
    QList<AddressRecord::Texts> addresses;
    // Lines too long to read, left out.
    int skippedLines = 0;
    // vCards that were not read whole (one began before the one before it ended), left out.
    int lostCards = 0;
    // Why the file cannot be imported, in Hungarian; empty when it can.
    QString refusal;
};

// Reads the addresses of a vCard or CSV file, whichever its content is: UTF-8 or the Central
// European code page, or UTF-16 with a byte order mark. The texts come in Unicode's composed form
// (NFC), so that a letter written as a base letter and an accent is stored as the one letter.
// The progress counts the kilobytes read; a cancelled reading gives what it had read.
Incoming read(const QString &path, WorkProgress *progress = nullptr);

// Writes every record of the address book file, in record order, to the file at path in the
// format, replacing it in one step; gives how many. With no record to export, no file is written.
// The progress counts the records written; when it is cancelled, no file is written.
FileResult<qint64> exportBook(const QString &bookFileName, const QString &path, Format format,
                              WorkProgress *progress = nullptr);

} // namespace ExchangeFile
