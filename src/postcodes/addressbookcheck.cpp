/*
 * Checks each address record's postcode against its town. run() scans the file record by record,
 * decodes only the town and postcode fields from their fixed offsets, and keeps the records whose
 * verdict is not a match. Results are stored only after a complete scan that was not cancelled; an
 * error or a cancellation leaves the record count at zero and the problem list empty.
 */
#include "postcodes/addressbookcheck.h"

#include "addressbook/addressfile.h"
#include "files/codepage.h"
#include "work/workprogress.h"

std::optional<FileError> AddressBookCheck::run(const QString &fileName, const PostcodeBook &book,
                                               WorkProgress *progress)
{
    m_recordCount = 0;
    m_problems.clear();
    AddressFile file(fileName);
    if (auto error = file.open(RecordFile::Access::Read))
        return error;
    // Only the town and the postcode are decoded for every record; most records are fine.
    constexpr qsizetype townOffset = AddressRecord::nameWidth + AddressRecord::name2Width;
    constexpr qsizetype postcodeOffset =
        townOffset + AddressRecord::townWidth + AddressRecord::streetWidth;
    if (progress) {
        progress->start(QStringLiteral("Az irányítószámok ellenőrzése"), file.recordCount(),
                        QStringLiteral("cím"));
    }
    // The two strings are reused across records, so decodeInto writes into the same strings each
    // time.
    QString town;
    QString postcode;
    qint64 count = 0;
    QList<AddressProblem> found;
    auto error = file.scan([&](qint64 n, QByteArrayView record) {
        if (progress) {
            // Once cancelled, the remaining records are passed over without being counted.
            if (progress->isCancelled())
                return;
            progress->advance(n);
        }
        ++count;
        CodePage::decodeInto(record.sliced(townOffset, AddressRecord::townWidth), town);
        CodePage::decodeInto(record.sliced(postcodeOffset, AddressRecord::postcodeWidth), postcode);
        PostcodeVerdict verdict = PostcodeVerdict::of(book, postcode, town);
        if (verdict.kind != PostcodeVerdict::Kind::Matches)
            found.append({n, AddressRecord::fromBytes(record), std::move(verdict)});
    });
    if (error)
        return error;
    // A cancelled scan returns no error and keeps none of what it found.
    if (progress && progress->isCancelled())
        return std::nullopt;
    m_recordCount = count;
    m_problems = std::move(found);
    return std::nullopt;
}
