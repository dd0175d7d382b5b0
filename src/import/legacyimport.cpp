#include "import/legacyimport.h"

#include "addressbook/addressfile.h"
#include "files/codepage.h"

namespace {

constexpr qsizetype lineLength = 144;

QString piece(const QString &line, qsizetype firstCharacter, qsizetype length)
{
    return line.mid(firstCharacter - 1, length);
}

} // namespace

std::optional<cim_rekord> LegacyImport::convert(QByteArrayView legacyRecord)
{
    const QByteArrayView lineBytes = legacyRecord.first(lineLength);
    for (const char byte : lineBytes) {
        if (byte == '\0' || byte == '\r' || byte == '\n')
            return std::nullopt;
    }
    const QString line = CodePage::decode(lineBytes);
    return cim_rekord::fromTexts({piece(line, 1, 30), piece(line, 41, 30), piece(line, 81, 20),
                                  piece(line, 111, 30), piece(line, 141, 4)});
}

LegacyImport::Result LegacyImport::run()
{
    Result result;
    AddressFile addressBook;
    if ((result.error = addressBook.open()))
        return result;
    RecordFile legacy(fileName, recordLength);
    if ((result.error = legacy.open(RecordFile::Access::Read)))
        return result;

    const auto readError = legacy.scan([&](qint64 n, QByteArrayView record) {
        if (result.error || result.unreadableRecord)
            return;
        const std::optional<cim_rekord> rekord = convert(record);
        if (!rekord) {
            result.unreadableRecord = n;
            return;
        }
        result.error = addressBook.write(addressBook.nextRecordNumber(), *rekord);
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
