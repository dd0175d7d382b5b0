/*
 * Turns another program's address file into texts for an import, and the address book into such a
 * file. read checks in order that the file opens, is not too large and is not empty. It then turns
 * UTF-16 into UTF-8, hands the data to the vCard reader when it begins like a vCard and to the CSV
 * reader otherwise, and composes every text. exportBook picks the writer by format, and exportWith
 * scans the book into it and replaces the target in one step. Every refusal comes back as a
 * Hungarian message in Incoming, not as an error code.
 */
#include "exchange/exchangefile.h"

#include "addressbook/addressfile.h"
#include "exchange/csvreader.h"
#include "exchange/csvwriter.h"
#include "exchange/vcardreader.h"
#include "exchange/vcardwriter.h"
#include "files/wholefile.h"
#include "work/workprogress.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

namespace ExchangeFile {

namespace {

// At most this many of the headers found are named when none of them is understood.
constexpr qsizetype headersNamed = 12;

// Only the first headersNamed headers are named, each trimmed, cut to 40 characters and put in
// Hungarian quotes; with 15 headers, 12 are named and "..." follows. A file with no headers at all
// gets the wording that it has no header line.
QString unrecognisedHeaders(const QStringList &headers)
{
    QStringList named;
    for (const QString &header : headers.first(std::min(headers.size(), headersNamed)))
        named.append(QStringLiteral("„%1”").arg(header.trimmed().left(40)));
    if (headers.size() > headersNamed)
        named.append(QStringLiteral("..."));
    const QString found = named.isEmpty() ? QStringLiteral("nincs fejléce")
                                          : QStringLiteral("oszlopai: ") + named.join(u", ");
    return QStringLiteral("A fájlban nincs névoszlop, ezért a program nem olvasott be belőle "
                          "semmit.\nA fájl első sora szerint a fájl %1.\nA program a név, "
                          "név2, helység, utca, irányítószám fejlécű oszlopokat ismeri (és "
                          "a Google és az Outlook névjegyexportjának oszlopait).")
        .arg(found);
}

const QByteArray utf8Bom = QByteArrayLiteral("\xef\xbb\xbf");

// UTF-16 text (told by its byte order mark) as UTF-8; any other data as it is.
QByteArray withoutUtf16(const QByteArray &data)
{
    // FF FE begins little-endian and FE FF big-endian UTF-16; the two mark bytes are left out of
    // the decoding, so the UTF-8 result carries no mark.
    const bool littleEndian = data.startsWith("\xff\xfe");
    if (!littleEndian && !data.startsWith("\xfe\xff"))
        return data;
    QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
    return QString(decoder.decode(QByteArrayView(data).sliced(2))).toUtf8();
}

QString tooManyAddresses(const QString &path)
{
    // The limit is written with Hungarian digit grouping, and the message says that none of the
    // file's addresses was taken.
    return QStringLiteral("A(z) „%1” fájlban több mint %2 cím van, ezért a program egyet sem "
                          "vett fel belőle.\nEgyszerre legfeljebb %2 címet lehet importálni; a "
                          "nagyobb fájlt érdemes több részre bontani.")
        .arg(path, QLocale(QLocale::Hungarian).toString(mostAddresses));
}

// Writer needs a default constructor, an add that takes an AddressRecord, and a bytes that gives
// the whole file; CsvWriter and VCardWriter are the two used here.
template <typename Writer>
FileResult<qint64> exportWith(const QString &bookFileName, const QString &path,
                              WorkProgress *progress)
{
    AddressFile book(bookFileName);
    if (auto error = book.open(RecordFile::Access::Read))
        return *error;
    if (progress)
        progress->start(QStringLiteral("A címek kiírása"), book.recordCount(),
                        QStringLiteral("cím"));
    Writer writer;
    qint64 exported = 0;
    if (auto error = book.scan([&](qint64 n, QByteArrayView record) {
            // Once cancelled, each remaining record is passed over without being added, because
            // the scan itself runs on to its end.
            if (progress && progress->isCancelled())
                return;
            writer.add(AddressRecord::fromBytes(record));
            ++exported;
            if (progress)
                progress->advance(n);
        }))
        return *error;
    // Neither an empty book nor a cancelled export touches the file at path; the count is still
    // given back.
    if (exported == 0 || (progress && progress->isCancelled()))
        return exported;
    if (auto error = WholeFile::replace(path, writer.bytes()))
        return *error;
    return exported;
}

} // namespace

std::optional<Format> formatOfName(const QString &path)
{
    // Only the last suffix counts, without regard to case: "a.b.VCF" is a vCard, and a name
    // without a dot gives nothing.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"vcf" || suffix == u"vcard")
        return Format::VCard;
    if (suffix == u"csv")
        return Format::Csv;
    return std::nullopt;
}

Incoming read(const QString &path, WorkProgress *progress)
{
    Incoming incoming;
    // The total is in kilobytes to match the vCard reader's reports, which give the byte offset
    // divided by 1024.
    if (progress)
        progress->start(QStringLiteral("A fájl beolvasása"), QFileInfo(path).size() / 1024,
                        QStringLiteral("kB"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        incoming.refusal =
            FileError(FileError::Operation::Open, path, file.errorString()).message();
        return incoming;
    }
    // One byte more than allowed tells a file that is too large, even one whose size the
    // system does not know in advance.
    const QByteArray data = file.read(largestFile + 1);
    if (file.error() != QFileDevice::NoError) {
        incoming.refusal =
            FileError(FileError::Operation::Read, path, file.errorString()).message();
        return incoming;
    }
    // With largestFile at 32 << 20 bytes, a read that returned 33554433 bytes means the file is
    // larger; the message gives the limit as largestFile >> 20, that is 32 MB.
    if (data.size() > largestFile) {
        incoming.refusal =
            QStringLiteral("A(z) „%1” fájl nagyobb %2 MB-nál, ezért a program nem olvasta be.\n"
                           "Egy telefon névjegyeit érdemes fényképek nélkül exportálni, vagy "
                           "a nagy fájlt több részre bontani.")
                .arg(path)
                .arg(largestFile >> 20);
        return incoming;
    }
    const QByteArray text = withoutUtf16(data);
    // A file of only whitespace, or of a UTF-8 byte order mark with only whitespace around it, is
    // refused here and never reaches a reader.
    if (QByteArrayView(text).trimmed().isEmpty() || text.trimmed() == utf8Bom) {
        incoming.refusal = QStringLiteral("A(z) „%1” fájl üres, nincs benne cím.").arg(path);
        return incoming;
    }
    // The content, not the file name, picks the reader, so a .csv file that holds vCards is read
    // as vCards.
    if (VCardReader::looksLikeVCard(text)) {
        VCardReader::Result cards = VCardReader::read(text, mostAddresses, progress);
        // Too many addresses refuse the whole file; the addresses already read are dropped, and
        // nothing is imported.
        if (cards.tooMany) {
            incoming.refusal = tooManyAddresses(path);
            return incoming;
        }
        incoming.addresses = std::move(cards.addresses);
        incoming.skippedLines = cards.skippedLines;
        incoming.lostCards = cards.lostCards;
    } else {
        CsvReader::Result table = CsvReader::read(text, mostAddresses, progress);
        if (table.tooMany) {
            incoming.refusal = tooManyAddresses(path);
            return incoming;
        }
        // Without a name column the CSV reader reads nothing, so the message lists the headers it
        // did find.
        if (!table.recognised) {
            incoming.refusal = unrecognisedHeaders(table.headers);
            return incoming;
        }
        incoming.addresses = std::move(table.addresses);
        incoming.skippedLines = table.skippedLines;
    }
    // NFC joins a base letter and its combining accent into one character, so texts that differ
    // only in how an accent was typed become equal.
    for (AddressRecord::Texts &texts : incoming.addresses) {
        for (QString &field : texts)
            field = field.normalized(QString::NormalizationForm_C);
    }
    // The readers' last report can fall short of the total, so the bar is set to its end here. A
    // cancelled reading keeps its partial addresses and its last report.
    if (progress && !progress->isCancelled())
        progress->advance(progress->total());
    return incoming;
}

FileResult<qint64> exportBook(const QString &bookFileName, const QString &path, Format format,
                              WorkProgress *progress)
{
    // Any format other than Csv, that is VCard, goes to the vCard writer.
    return format == Format::Csv ? exportWith<CsvWriter>(bookFileName, path, progress)
                                 : exportWith<VCardWriter>(bookFileName, path, progress);
}

} // namespace ExchangeFile
