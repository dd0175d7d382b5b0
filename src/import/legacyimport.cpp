/*
 * Reads the legacy address file record by record and appends the converted addresses that are new,
 * both to this file and to the address book, in one write. run opens the address book before the
 * legacy file, takes the layout from the first record and keeps only what came before the first
 * unreadable record; unfinished and message read the Result it fills.
 */
#include "import/legacyimport.h"

#include "addressbook/addresschange.h"
#include "addressbook/addressfile.h"
#include "exchange/importplan.h"
#include "files/codepage.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

constexpr qsizetype lineLength = 144;

bool endsALine(char byte)
{
    return byte == '\0' || byte == '\r' || byte == '\n';
}

// The characters of the line a record holds in the layout; nullopt when it holds none.
std::optional<QByteArrayView> lineOf(QByteArrayView record, LegacyImport::Layout layout)
{
    if (layout == LegacyImport::Layout::CountedLine) {
        // Little-endian: bytes 0x2C 0x00 give 44 characters, taken from byte 2 on.
        const qsizetype length = static_cast<quint8>(record[0]) | static_cast<quint8>(record[1])
                                                                      << 8;
        if (length > lineLength)
            return std::nullopt;
        const QByteArrayView line = record.sliced(2, length);
        if (std::any_of(line.begin(), line.end(), endsALine))
            return std::nullopt;
        return line;
    }
    // With no NUL, CR or LF in the first 144 bytes, all of them are the line and the record's last
    // two bytes go unread.
    const QByteArrayView full = record.first(lineLength);
    const auto end = std::find_if(full.begin(), full.end(), endsALine);
    if (end == full.end())
        return full;
    const qsizetype length = end - full.begin();
    // The first such byte must begin a CR LF pair, so a NUL or a lone CR or LF fails the record.
    if (!record.sliced(length).startsWith("\r\n"))
        return std::nullopt;
    return record.first(length);
}

QString piece(const QString &line, qsizetype firstCharacter, qsizetype length)
{
    // Places count from 1; a short line gives a shorter piece or an empty one.
    return line.mid(firstCharacter - 1, length);
}

} // namespace

LegacyImport::Layout LegacyImport::layoutOf(QByteArrayView firstRecord)
{
    // An empty text line starts with CR LF, so its second byte is not zero and it is read as text.
    const bool counted = firstRecord.size() >= 2 && firstRecord[1] == '\0' &&
                         static_cast<quint8>(firstRecord[0]) <= lineLength;
    return counted ? Layout::CountedLine : Layout::TextLine;
}

std::optional<AddressRecord> LegacyImport::convert(QByteArrayView legacyRecord, Layout layout)
{
    Q_ASSERT(legacyRecord.size() == recordLength);
    const std::optional<QByteArrayView> lineBytes = lineOf(legacyRecord, layout);
    if (!lineBytes)
        return std::nullopt;
    const QString line = CodePage::decode(*lineBytes);
    return AddressRecord::fromTexts({piece(line, 1, 30), piece(line, 41, 30), piece(line, 81, 20),
                                     piece(line, 111, 30), piece(line, 141, 4)});
}

LegacyImport::Result LegacyImport::run()
{
    Result result;
    // Opening it would create it; there is nothing to import then.
    if (!QFileInfo::exists(fileName)) {
        result.missing = true;
        return result;
    }
    AddressFile addressBook;
    if ((result.error = addressBook.open(RecordFile::Access::Exclusive)))
        return result;
    RecordFile legacy(fileName, recordLength);
    if ((result.error = legacy.open(RecordFile::Access::Read)))
        return result;

    // The records to add in stored form with their identities, each address once.
    QByteArray records;
    QStringList identities;
    QSet<QString> seen;
    std::optional<Layout> layout;
    // The callback still runs for every record, but after the first unreadable one it returns at
    // once, so later records are neither converted nor counted.
    const auto readError = legacy.scan([&](qint64 n, QByteArrayView legacyRecord) {
        if (result.unreadableRecord)
            return;
        if (!layout)
            layout = layoutOf(legacyRecord);
        const std::optional<AddressRecord> record = convert(legacyRecord, *layout);
        if (!record) {
            result.unreadableRecord = n;
            return;
        }
        // identities and records grow in step: identity i belongs to the bytes from i *
        // AddressRecord::size on, which the loop below relies on.
        QString identity = ImportPlan::identity(*record);
        if (seen.contains(identity)) {
            ++result.duplicates;
            return;
        }
        seen.insert(identity);
        identities.append(std::move(identity));
        records += record->toBytes();
    });
    if ((result.error = readError))
        return result;

    const FileResult<QSet<QString>> inBook = ImportPlan::findIn(addressBook, seen);
    if ((result.error = inBook.error()))
        return result;
    // Each record whose identity the book holds is counted as a duplicate and its bytes are left
    // out: of three records with the second found, the first and third stay.
    if (!inBook->isEmpty()) {
        QByteArray fresh;
        for (qsizetype i = 0; i < identities.size(); ++i) {
            if (inBook->contains(identities[i]))
                ++result.duplicates;
            else
                fresh +=
                    QByteArrayView(records).sliced(i * AddressRecord::size, AddressRecord::size);
        }
        records = std::move(fresh);
    }
    const qint64 count = records.size() / AddressRecord::size;
    // Nothing is written when no record is left.
    if (!records.isEmpty() &&
        (result.error = addressBook.appendRecords(
             records, AddressChange::counted(Change::Kind::LegacyImport, count))))
        return result;
    result.appended = records.size() / AddressRecord::size;
    return result;
}

bool LegacyImport::unfinished(const Result &result)
{
    return result.missing || result.error || result.unreadableRecord > 0;
}

QString LegacyImport::message(const Result &result)
{
    if (result.missing) {
        return QStringLiteral("A(z) „%1” fájl nincs a(z) „%2” mappában, ezért a program nem "
                              "vett át címet.")
            .arg(fileName, QDir::currentPath());
    }
    QStringList lines;
    // With both an unreadable record and an error, only the unreadable record is told.
    if (result.unreadableRecord > 0) {
        lines.append(QStringLiteral("A(z) „%1” fájl %2. rekordja nem olvasható címsorként, az "
                                    "átvétel ott megállt.")
                         .arg(fileName)
                         .arg(result.unreadableRecord));
    } else if (result.error) {
        lines.append(result.error->message());
    }
    lines.append(
        QStringLiteral("A(z) „cimz.dat” fájlba %1 rekord került át.").arg(result.appended));
    if (result.duplicates > 0) {
        lines.append(QStringLiteral("%1 cím kimaradt, mert már szerepelt a címjegyzékben (vagy "
                                    "korábban ugyanebben a fájlban).")
                         .arg(result.duplicates));
    }
    return lines.join(u'\n');
}
