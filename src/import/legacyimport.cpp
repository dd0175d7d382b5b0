#include "import/legacyimport.h"

#include "addressbook/addressfile.h"
#include "files/codepage.h"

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
        const qsizetype length = static_cast<quint8>(record[0]) | static_cast<quint8>(record[1])
                                                                      << 8;
        if (length > lineLength)
            return std::nullopt;
        const QByteArrayView line = record.sliced(2, length);
        if (std::any_of(line.begin(), line.end(), endsALine))
            return std::nullopt;
        return line;
    }
    const QByteArrayView full = record.first(lineLength);
    const auto end = std::find_if(full.begin(), full.end(), endsALine);
    if (end == full.end())
        return full;
    const qsizetype length = end - full.begin();
    if (!record.sliced(length).startsWith("\r\n"))
        return std::nullopt;
    return record.first(length);
}

QString piece(const QString &line, qsizetype firstCharacter, qsizetype length)
{
    return line.mid(firstCharacter - 1, length);
}

} // namespace

LegacyImport::Layout LegacyImport::layoutOf(QByteArrayView firstRecord)
{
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
    AddressFile addressBook;
    if ((result.error = addressBook.open(RecordFile::Access::Exclusive)))
        return result;
    RecordFile legacy(fileName, recordLength);
    if ((result.error = legacy.open(RecordFile::Access::Read)))
        return result;

    std::optional<Layout> layout;
    const auto readError = legacy.scan([&](qint64 n, QByteArrayView legacyRecord) {
        if (result.error || result.unreadableRecord)
            return;
        if (!layout)
            layout = layoutOf(legacyRecord);
        const std::optional<AddressRecord> record = convert(legacyRecord, *layout);
        if (!record) {
            result.unreadableRecord = n;
            return;
        }
        result.error = addressBook.write(addressBook.nextRecordNumber(), *record);
        if (!result.error)
            ++result.appended;
    });
    if (!result.error)
        result.error = readError;
    if (auto syncError = addressBook.sync(); syncError && !result.error)
        result.error = syncError;
    return result;
}

QString LegacyImport::unfinishedMessage(const Result &result)
{
    QString text;
    if (result.unreadableRecord > 0) {
        text = QStringLiteral("A(z) „%1” fájl %2. rekordja nem olvasható címsorként, az átvétel "
                              "ott megállt.")
                   .arg(fileName)
                   .arg(result.unreadableRecord);
    } else if (result.error) {
        text = result.error->message();
    }
    return text +
           QStringLiteral("\nA(z) „cimz.dat” fájlba %1 rekord került át.").arg(result.appended);
}
