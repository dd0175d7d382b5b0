/*
 * Tests ExchangeFile's reading of vCard and CSV files into address texts and its export of an
 * address book file to either format. Fixture files are read and compared as rows of five texts
 * joined by "|". awkwardRecords is turned into a book file by bookOf, exported, read back, planned
 * with ImportPlan and appended to an empty book, where the bytes must match the original. Other
 * tests check the exact exported text, vCard N splitting, the refusal messages in
 * Incoming.refusal, encoding detection and choosing a format from a file name. Tests create their
 * files through WorkDir and name them by relative paths.
 */
#include "addressbook/addresschange.h"
#include "addressbook/addressfile.h"
#include "exchange/exchangefile.h"
#include "exchange/importplan.h"
#include "exchange/vcardwriter.h"
#include "support/workdir.h"

#include <QFile>
#include <QTest>

namespace {

// The folder comes from the TAMRELO_EXCHANGE_DATA macro, pasted before "/" as an adjacent literal,
// so the macro must expand to a string literal.
QString fixture(const QString &name)
{
    return QStringLiteral(TAMRELO_EXCHANGE_DATA "/") + name;
}

// Joins each address's texts with "|" in record order (name, second line, town, street, postcode,
// as the CSV header in exportedText shows), so an empty field shows as "||".
QStringList rows(const QList<AddressRecord::Texts> &addresses)
{
    QStringList rows;
    for (const AddressRecord::Texts &texts : addresses)
        rows.append(QStringList(texts.begin(), texts.end()).join(u'|'));
    return rows;
}

// Records with what tends to break a format: accents, separators, quotes, escapes, leading
// spaces, text a spreadsheet would run, full-width fields and empty ones.
QList<AddressRecord> awkwardRecords()
{
    // The sixth row fills each field exactly to the widths ImportPlan's tests cut at (35, 35, 20,
    // 40, 4), so nothing is cut and the round trip can stay byte-exact.
    const QList<AddressRecord::Texts> texts{
        {"Árvíztűrő Tükörfúrógép", "Őrültek Háza; Kft.", "Hódmezővásárhely", "Fő utca 1.", "6800"},
        {"\"Idézőjeles\" Név", "vessző, pontosvessző; \\ törtvonal", "Pécs", "Út \"A\" 2.", "7621"},
        {"  Két szóköz elöl", "", "Győr", "", "9021"},
        {"=HYPERLINK(\"http://x\")", "+36 1 234", "-Mínusz", "@kukac", "'=12"},
        {"''+már idézett", "'", "''", "Ő", "ő"},
        {QString(35, u'Ű'), QString(35, u'é'), QString(20, u'ő'), QString(40, u'Á'), "1234"},
        {"Egy", "", "", "", ""},
        {"Név Vége Szóközzel  ", "", "Eger", "", "33"},
    };
    QList<AddressRecord> records;
    for (const AddressRecord::Texts &t : texts)
        records.append(AddressRecord::fromTexts(t));
    return records;
}

// Concatenates each record's fixed-width bytes with no header, which is the whole content of an
// address book file.
QByteArray bookOf(const QList<AddressRecord> &records)
{
    QByteArray book;
    for (const AddressRecord &record : records)
        book += record.toBytes();
    return book;
}

} // namespace

// Reading and writing whole vCard and CSV files: real-shaped files from phones, mail programs
// and spreadsheets, the round trip through our own export, and the limits on what is read.
class TestExchangeFile : public QObject {
    Q_OBJECT

private slots:
    void realFiles_data();
    void realFiles();
    void roundTrip_data();
    void roundTrip();
    void exportedText();
    void vCardNameParts_data();
    void vCardNameParts();
    void exportOfAnEmptyBookWritesNothing();
    void exportFailureLeavesTheFile();
    void encodings_data();
    void encodings();
    void refusals_data();
    void refusals();
    void formatOfName_data();
    void formatOfName();
};

// Each expected list holds every address of the file in file order; an absent field is an empty
// text.
void TestExchangeFile::realFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("vCard 3.0 from a phone")
        << "phone-3.0.vcf"
        << QStringList{"Kovács Anna||Szeged|Petőfi Sándor sugárút 12.|6720",
                       "Dr. Nagy Péter|Debreceni Egyetem, Informatikai Kar|Debrecen|Fő utca 3, B "
                       "épület, 3. emelet|4025",
                       "Példa Kft.||Győr|Ipari park 5.|9027", "Szabó Éva||||"};
    QTest::newRow("vCard 2.1, quoted-printable")
        << "qp-2.1.vcf"
        << QStringList{"Tóth István||Törökbálint|Hosszú utca 10. III. emelet 5. ajtó|2045",
                       "Szőke Balázs||Pécs|Tűzoltó utca 4.|7621"};
    QTest::newRow("Google Contacts CSV")
        << "google.csv"
        << QStringList{"Horváth Judit|Minta Bt.|Budapest|Rákóczi út 5.|1088",
                       "Dr. Fekete Gábor||||"};
    QTest::newRow("Outlook CSV")
        << "outlook.csv"
        << QStringList{"Kiss Zoltán|Kiss és Társa Kft.|Eger|Széchenyi utca 8.|3300",
                       "Varga Katalin|Városi Könyvtár|Sopron|Fő tér 1.|9400"};
    // The third row has no name yet is still read rather than refused; skipping nameless addresses
    // is left to ImportPlan.
    QTest::newRow("Windows-1250 semicolon CSV from a spreadsheet")
        << "spreadsheet-1250.csv"
        << QStringList{"Őri Ödön||Székesfehérvár|Ady Endre út 1.|8000",
                       "Bíró Ülés|Fűtés; Víz Kft.|Budapest|Műegyetem rkp. 3. \"K\" épület|1111",
                       "||Szentendre|Név nélküli utca 1.|2000"};
}

void TestExchangeFile::realFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    // An empty refusal means the file was accepted; skippedLines counts lines that were left
    // unread.
    const ExchangeFile::Incoming incoming = ExchangeFile::read(fixture(file));
    QCOMPARE(incoming.refusal, QString());
    QCOMPARE(rows(incoming.addresses), expected);
    QCOMPARE(incoming.skippedLines, 0);
}

void TestExchangeFile::roundTrip_data()
{
    QTest::addColumn<ExchangeFile::Format>("format");
    QTest::newRow("CSV") << ExchangeFile::Format::Csv;
    QTest::newRow("vCard") << ExchangeFile::Format::VCard;
}

void TestExchangeFile::roundTrip()
{
    // Exported, then imported into an empty address book: the same records, byte for byte.
    QFETCH(ExchangeFile::Format, format);
    const QByteArray book = bookOf(awkwardRecords());
    WorkDir dir({{"cimz.dat", book}});
    // On success the result holds the number of records exported, here the eight awkward ones.
    const FileResult<qint64> exported = ExchangeFile::exportBook("cimz.dat", "export", format);
    QVERIFY(exported);
    QCOMPARE(*exported, awkwardRecords().size());

    const ExchangeFile::Incoming incoming = ExchangeFile::read("export");
    QCOMPARE(incoming.refusal, QString());
    // No identities are passed for the book, so only duplicates inside the file or nameless
    // addresses could drop a record; both being zero means all eight are kept.
    const ImportPlan plan(incoming.addresses, {});
    QCOMPARE(plan.duplicates() + plan.withoutName(), 0);
    // std::nullopt from appendAll means no error.
    QCOMPARE(AddressFile::appendAll("empty.dat", plan.records(true),
                                    AddressChange::counted(Change::Kind::Import, 0)),
             std::nullopt);
    // Compared byte for byte with the book that was exported: a lost accent, a cut field or
    // changed spacing would all show here.
    QCOMPARE(WorkDir::readFile("empty.dat"), book);
}

void TestExchangeFile::exportedText()
{
    // Three records: a separator inside a field, a name a spreadsheet would run as a formula, and
    // a name of 35 two-byte letters.
    WorkDir dir(
        {{"cimz.dat", bookOf({AddressRecord::fromTexts(
                                  {"Kiss Anna Mária", "Minta; Kft.", "Győr", "Fő utca 1.", "9021"}),
                              AddressRecord::fromTexts({"=1+1", "", "Pécs", "", ""}),
                              AddressRecord::fromTexts({QString(35, u'Ő'), "", "", "", ""})})}});
    QVERIFY(ExchangeFile::exportBook("cimz.dat", "a.csv", ExchangeFile::Format::Csv));
    // The CSV starts with a UTF-8 byte order mark and a header row, uses ";" and CRLF, quotes the
    // field that holds ";", and puts an apostrophe before "=1+1"; empty fields leave nothing
    // between separators.
    QCOMPARE(WorkDir::readFile("a.csv"),
             "\xef\xbb\xbf" +
                 (QStringLiteral("név;név2;helység;utca;irányítószám\r\n"
                                 "Kiss Anna Mária;\"Minta; Kft.\";Győr;Fő utca 1.;9021\r\n"
                                 "'=1+1;;Pécs;;\r\n") +
                  QString(35, u'Ő') + QStringLiteral(";;;;\r\n"))
                     .toUtf8());

    QVERIFY(ExchangeFile::exportBook("cimz.dat", "a.vcf", ExchangeFile::Format::VCard));
    const QByteArray cards = WorkDir::readFile("a.vcf");
    // The first card shows the ";" in ORG escaped and ADR's components as ;;street;town;;postcode;
    // with country and region empty.
    QVERIFY(cards.startsWith("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Kiss Anna Mária\r\n"
                             "N:Kiss;Anna Mária;;;\r\nORG:Minta\\; Kft.\r\n"
                             "ADR:;;Fő utca 1.;Győr;;9021;\r\nEND:VCARD\r\n"));
    // In vCard "=1+1" is written as it stands; only the CSV gets the apostrophe. An empty second
    // line gives no ORG line.
    QVERIFY(cards.contains("BEGIN:VCARD\r\nVERSION:4.0\r\nFN:=1+1\r\nN:=1+1;;;;\r\n"
                           "ADR:;;;Pécs;;;\r\nEND:VCARD\r\n"));
    // 35 two-byte letters and the separators do not fit one line: folded at 75 octets, never
    // inside a letter.
    for (const QByteArray &line : cards.split('\n')) {
        // Splitting on '\n' leaves each line's '\r', hence 75 + 1.
        QVERIFY2(line.size() <= 75 + 1, line.constData());
        // A continuation line starts with a space; the byte after it must not be a UTF-8
        // continuation byte (top bits 10), which would mean a letter was split by the fold.
        QVERIFY(!line.startsWith(' ') || (quint8(line.at(1)) & 0xc0) != 0x80);
    }
    // Worked: "N:" is 2 octets and the 35 letters 70, so with ";;;" the line reaches 75; the
    // fourth ";" of "name;;;;" goes onto the folded line " ;".
    QVERIFY(cards.contains("\r\nN:" + QString(35, u'Ő').toUtf8() + ";;;\r\n ;\r\n"));
    QCOMPARE(cards.count("BEGIN:VCARD"), 3);
}

// N components come in the order family;given;additional;prefix;suffix, split from the single name
// text at spaces.
void TestExchangeFile::vCardNameParts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("n");
    QTest::newRow("family and given names")
        << "Kiss Anna Mária" << QByteArray("Kiss;Anna Mária;;;");
    QTest::newRow("titles first") << "Dr. ifj. Nagy Péter" << QByteArray("Nagy;Péter;;Dr. ifj.;");
    QTest::newRow("one word") << "Példa" << QByteArray("Példa;;;;");
    // A lone word stays the family name even when it ends with a full stop; only leading dotted
    // words before other words become prefixes.
    QTest::newRow("a full stop alone is a name") << "Kft." << QByteArray("Kft.;;;;");
    // Comma and semicolon inside a component are escaped with a backslash, and the split still
    // happens at the first space.
    QTest::newRow("escaped") << "Kovács, János;" << QByteArray("Kovács\\,;János\\;;;;");
}

void TestExchangeFile::vCardNameParts()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, n);
    VCardWriter writer;
    // Only the name is given; the other four texts are empty.
    writer.add(AddressRecord::fromTexts({name}));
    QVERIFY2(writer.bytes().contains("\r\nN:" + n + "\r\n"), writer.bytes().constData());
}

void TestExchangeFile::exportOfAnEmptyBookWritesNothing()
{
    // 50 bytes are shorter than one record (35 + 35 + 20 + 40 + 4 = 134 bytes in ImportPlan's
    // tests), so the book has no records, the export reports 0 and keep.csv must not be touched.
    WorkDir dir({{"cimz.dat", QByteArray(50, 'x')}, {"keep.csv", "unchanged"}});
    const FileResult<qint64> exported =
        ExchangeFile::exportBook("cimz.dat", "keep.csv", ExchangeFile::Format::Csv);
    QVERIFY(exported);
    QCOMPARE(*exported, 0);
    QCOMPARE(WorkDir::readFile("keep.csv"), QByteArray("unchanged"));
}

void TestExchangeFile::exportFailureLeavesTheFile()
{
    WorkDir dir({{"cimz.dat", bookOf(awkwardRecords())}});
    // This folder is used as an export target at the end of the test.
    QVERIFY(QDir().mkdir("folder"));
    // The folder "missing" does not exist, so out.csv cannot be created in it.
    const std::optional<FileError> error =
        ExchangeFile::exportBook("cimz.dat", "missing/out.csv", ExchangeFile::Format::Csv).error();
    QVERIFY(error);
    // The folder is what refused, and the message names it.
    QCOMPARE(error->operation(), FileError::Operation::CreateInFolder);
    // The message names the folder by its absolute path and the file by the path as given.
    QVERIFY2(error->message().startsWith("A(z) „" + QDir::current().filePath("missing") +
                                         "” mappában nem hozható létre a(z) „missing/out.csv” "
                                         "fájl."),
             qPrintable(error->message()));
    // Exporting onto an existing folder fails, and the folder must still be a folder afterwards.
    QVERIFY(ExchangeFile::exportBook("cimz.dat", "folder", ExchangeFile::Format::VCard).error());
    QVERIFY(QFileInfo("folder").isDir());
}

void TestExchangeFile::encodings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // Only three of the five columns are present, named in the header row.
    const QString csv =
        QStringLiteral("név;helység;irányítószám\r\nŐri Ödön;Hódmezővásárhely;6800\r\n");
    // Builds UTF-16 bytes: the byte order mark, then each code unit as two bytes in the chosen
    // order; every letter used here is a single code unit.
    const auto utf16 = [](const QString &text, bool littleEndian) {
        QByteArray bytes = littleEndian ? QByteArray("\xff\xfe") : QByteArray("\xfe\xff");
        for (const QChar c : text) {
            const char high = static_cast<char>(c.unicode() >> 8);
            const char low = static_cast<char>(c.unicode() & 0xff);
            bytes += littleEndian ? QByteArray{1, low} + high : QByteArray{1, high} + low;
        }
        return bytes;
    };
    // Columns absent from the header, the second line and the street, read as empty texts.
    const QStringList oriOdon{"Őri Ödön||Hódmezővásárhely||6800"};
    QTest::newRow("UTF-16 LE CSV, as Outlook writes it") << utf16(csv, true) << oriOdon;
    QTest::newRow("UTF-16 BE CSV") << utf16(csv, false) << oriOdon;
    QTest::newRow("UTF-16 LE vCard") << utf16("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Őri Ödön\r\n"
                                              "ADR:;;;Hódmezővásárhely;;6800;\r\nEND:VCARD\r\n",
                                              true)
                                     << oriOdon;
    // Form D splits letters from their combining accents; expecting the composed row means the
    // reader recombines them.
    QTest::newRow("decomposed accents")
        << csv.normalized(QString::NormalizationForm_D).toUtf8() << oriOdon;
}

void TestExchangeFile::encodings()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    WorkDir dir({{"névjegyek", content}});
    // The name has no extension, so only the content can decide the format and encoding.
    const ExchangeFile::Incoming incoming = ExchangeFile::read("névjegyek");
    QCOMPARE(incoming.refusal, QString());
    QStringList rows;
    for (const AddressRecord::Texts &texts : incoming.addresses)
        rows.append(QStringList(texts.begin(), texts.end()).join(u'|'));
    QCOMPARE(rows, expected);
    // Stored, each letter is its own byte of the code page: no "?" in place of an accent.
    QVERIFY(!AddressRecord::fromTexts(incoming.addresses.first()).toBytes().contains('?'));
}

void TestExchangeFile::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("refusal");
    // Size -1 with empty content means no file is created, which the "missing" and "." rows rely
    // on.
    QTest::newRow("missing") << "missing.csv" << qint64(-1) << QByteArray()
                             << "A(z) „missing.csv” fájl nem nyitható meg.";
    QTest::newRow("a folder") << "." << qint64(-1) << QByteArray() << "„.” fájl nem nyitható meg";
    // The few bytes of content are written and resize grows the file to 50 MiB, over the 32 MB
    // limit, without writing the rest.
    QTest::newRow("larger than the limit, as a sparse file")
        << "huge.vcf" << qint64(50) * 1024 * 1024 << QByteArray("BEGIN:VCARD\r\n")
        << "fájl nagyobb 32 MB-nál, ezért a program nem olvasta be.";
    // The refusal lists the columns that were found when none of them is a name.
    QTest::newRow("a header without a name column")
        << "phones.csv" << qint64(-1) << QByteArray("Telefon;E-mail\r\n1;a@b\r\n")
        << "A fájl első sora szerint a fájl oszlopai: „Telefon”, „E-mail”.";
    // Size 0 still creates the file, empty.
    QTest::newRow("an empty file") << "empty.csv" << qint64(0) << QByteArray()
                                   << "A(z) „empty.csv” fájl üres, nincs benne cím.";
    // A byte order mark alone, or one followed only by a line end, counts as an empty file.
    QTest::newRow("a UTF-16 byte order mark alone")
        << "bom.vcf" << qint64(-1) << QByteArray("\xff\xfe")
        << "A(z) „bom.vcf” fájl üres, nincs benne cím.";
    QTest::newRow("a UTF-8 byte order mark and a line end")
        << "bom.csv" << qint64(-1) << QByteArray("\xef\xbb\xbf\r\n")
        << "A(z) „bom.csv” fájl üres, nincs benne cím.";
}

void TestExchangeFile::refusals()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QByteArray, content);
    QFETCH(QString, refusal);
    WorkDir dir;
    // A file is written only when a size is given or there is content; otherwise the name is read
    // as it is.
    if (size >= 0 || !content.isEmpty()) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // Size 0 needs no resize, as the written content is already empty.
        if (size > 0)
            QVERIFY(file.resize(size));
    }
    const ExchangeFile::Incoming incoming = ExchangeFile::read(name);
    // Checked with contains, so a row may give only part of the message.
    QVERIFY2(incoming.refusal.contains(refusal), qPrintable(incoming.refusal));
    // A refusal never comes with addresses.
    QVERIFY(incoming.addresses.isEmpty());
}

void TestExchangeFile::formatOfName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<std::optional<ExchangeFile::Format>>("format");
    // The extension is matched without regard to case, and only the last path component's suffix
    // counts, as the "dotted folder" row shows.
    QTest::newRow("csv") << "/a/b.CSV" << std::optional(ExchangeFile::Format::Csv);
    QTest::newRow("vcf") << "névjegyek.vcf" << std::optional(ExchangeFile::Format::VCard);
    QTest::newRow("vcard") << "x.VCard" << std::optional(ExchangeFile::Format::VCard);
    QTest::newRow("txt") << "x.txt" << std::optional<ExchangeFile::Format>();
    QTest::newRow("none") << "címjegyzék" << std::optional<ExchangeFile::Format>();
    QTest::newRow("dotted folder") << "/a.csv/x" << std::optional<ExchangeFile::Format>();
}

void TestExchangeFile::formatOfName()
{
    QFETCH(QString, path);
    QFETCH(std::optional<ExchangeFile::Format>, format);
    QCOMPARE(ExchangeFile::formatOfName(path), format);
}

QTEST_GUILESS_MAIN(TestExchangeFile)
#include "test_exchangefile.moc"
