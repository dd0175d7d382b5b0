/*
 * Feeds byte strings to CsvReader::read and checks the Result: whether the header row was
 * recognised, the headings it saw, the address rows as five texts (name, second name, town,
 * street, postcode), and how many lines were skipped. The table covers encodings, separators,
 * quoting, headings matched in any order, case or accent, names built from parts, and which
 * address columns win. The rows helper joins each record's texts with '|', so a whole table is
 * compared as one list of strings.
 */
#include "exchange/csvreader.h"

#include <QTest>

namespace {

// Empty fields show as adjacent bars, for example "Tab Tamás||Tata||" for a record with only name
// and town.
QStringList rows(const CsvReader::Result &result)
{
    QStringList rows;
    for (const AddressRecord::Texts &texts : result.addresses)
        rows.append(QStringList(texts.begin(), texts.end()).join(u'|'));
    return rows;
}

} // namespace

// Reading CSV files into the five texts of an address record.
class TestCsvReader : public QObject {
    Q_OBJECT

private slots:
    void tables_data();
    void tables();
    void unrecognisedHeader_data();
    void unrecognisedHeader();
    void longRows();
};

void TestCsvReader::tables_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("own export: UTF-8 with BOM, semicolons")
        << QByteArray("\xef\xbb\xbfnév;név2;helység;utca;irányítószám\r\n"
                      "Kiss Anna;Minta Kft.;Győr;Fő utca 1.;9021\r\n")
        << QStringList{"Kiss Anna|Minta Kft.|Győr|Fő utca 1.|9021"};
    // Columns are matched by heading, not position, so Irsz, listed first, still lands in the
    // fifth place.
    QTest::newRow("commas, no BOM, LF, columns in another order")
        << QByteArray("Irsz,Város,Név,Utca\n7621,Pécs,Nagy Éva,Király u. 2.\n")
        << QStringList{"Nagy Éva||Pécs|Király u. 2.|7621"};
    QTest::newRow("tabs") << QByteArray("Név\tTelepülés\nTab Tamás\tTata\n")
                          << QStringList{"Tab Tamás||Tata||"};
    QTest::newRow("headings in capitals, without accents, with spaces")
        << QByteArray("NEV;CEG NEV;HELYSEG;CIM;IRANYITO SZAM\r\nA;B;C;D;1234\r\n")
        << QStringList{"A|B|C|D|1234"};
    // Bytes that do not form valid UTF-8 are decoded as Windows-1250 instead.
    QTest::newRow("Windows-1250 when the bytes are not UTF-8")
        << QByteArray("N\xe9v;Helys\xe9g\r\n\xd5ri \xd6\x64\xf6n;Sz\xe9kesfeh\xe9rv\xe1r\r\n")
        << QStringList{"Őri Ödön||Székesfehérvár||"};
    // A doubled quote inside quotes becomes one quote, a quoted semicolon stays in the field, and
    // a quoted line break becomes a space.
    QTest::newRow("RFC 4180 quoting: separators, quotes and line breaks inside")
        << QByteArray(
               "név;utca;helység\r\n\"Idéző \"\"Ica\"\"\";\"Fő u. 1.; 2. em.\";\"Új\r\nfalu\"\r\n")
        << QStringList{"Idéző \"Ica\"||Új falu|Fő u. 1.; 2. em.|"};
    // The quoted comma does not make the comma the separator, so the semicolon splits the header.
    // "név, teljes" is not taken as the name column, and the plain "név" column supplies the name.
    QTest::newRow("the comma counts only outside quotes in the header")
        << QByteArray("\"név, teljes\";név;helység\r\nx;Valódi;Vác\r\n")
        << QStringList{"Valódi||Vác||"};
    // Parts are joined as prefix, family name, given name, middle name.
    QTest::newRow("name put together from its parts, family name first")
        << QByteArray("First Name,Middle Name,Last Name,Name Prefix,City\r\n"
                      "János,Péter,Kovács,Dr.,Eger\r\n")
        << QStringList{"Dr. Kovács János Péter||Eger||"};
    QTest::newRow("a name column wins over the parts")
        << QByteArray("Name,Given Name,Family Name\r\nTeljes Név,Adott,Család\r\n")
        << QStringList{"Teljes Név||||"};
    // When a row has any home address, the home fields are used; the second row has empty home
    // fields, so its business street and town are used. Names come out family name first.
    QTest::newRow("Outlook: the home address before the business address")
        << QByteArray("First Name,Last Name,Business Street,Business City,Home Street,Home City,"
                      "Home Postal Code\r\nA,B,Gyár u. 1.,Ózd,Kert u. 2.,Ajka,8400\r\n"
                      "C,D,Gyár u. 3.,Ózd,,,\r\n")
        << QStringList{"B A||Ajka|Kert u. 2.|8400", "D C||Ózd|Gyár u. 3.|"};
    // Blank lines and rows whose fields are all empty are dropped without being counted as
    // skipped.
    QTest::newRow("short rows, blank lines and empty rows")
        << QByteArray("név;név2;helység;utca;irsz\r\n\r\nCsak Név\r\n;;;;\r\nTeli;;Baja;;6500\r\n")
        << QStringList{"Csak Név||||", "Teli||Baja||6500"};
    // The apostrophe before "=" is removed, one of the two before "-x" is removed, and the one
    // before an ordinary letter stays.
    QTest::newRow("a formula guard taken off, other apostrophes kept")
        << QByteArray("név;utca\r\n'=Nem képlet;'Aposztróf u. 1.\r\n''-x;y\r\n")
        << QStringList{"=Nem képlet|||'Aposztróf u. 1.|", "'-x|||y|"};
    // With no closing quote, the rest of the data, line break and separators included, becomes the
    // single name field.
    QTest::newRow("an unfinished quote runs to the end")
        << QByteArray("név;helység\r\n\"Nyitva;Marad\r\nx;y")
        << QStringList{"Nyitva;Marad x;y||||"};
    QTest::newRow("tabs and line breaks inside a field become spaces")
        << QByteArray("név;utca\r\n\"A\tB\";\"C\nD\"\r\n") << QStringList{"A B|||C D|"};
}

void TestCsvReader::tables()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, expected);
    const CsvReader::Result result = CsvReader::read(data);
    QVERIFY(result.recognised);
    QCOMPARE(rows(result), expected);
    // None of the tables has a line the reader leaves out.
    QCOMPARE(result.skippedLines, 0);
}

void TestCsvReader::unrecognisedHeader_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("headers");
    QTest::newRow("no name column") << QByteArray("Telefon;E-mail;Város\r\n1;a@b;Győr\r\n")
                                    << QStringList{"Telefon", "E-mail", "Város"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    // Bytes that are not a table yield a single heading and no recognition.
    QTest::newRow("not a table at all")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << QStringList{"\u2030PNG"};
}

void TestCsvReader::unrecognisedHeader()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, headers);
    const CsvReader::Result result = CsvReader::read(data);
    QVERIFY(!result.recognised);
    QVERIFY(result.addresses.isEmpty());
    QCOMPARE(result.headers, headers);
}

void TestCsvReader::longRows()
{
    // A row of 10 MB, quoted so that its line breaks stay inside it, is left out and counted; the
    // rows after it are read.
    QByteArray huge =
        '"' + QByteArray(5 << 20, 'x') + "\r\n" + QByteArray(5 << 20, ';') + "\";x\r\n";
    // 5 << 20 is 5,242,880 bytes, so the quoted field holds 10,485,760 bytes of letters and
    // semicolons; the semicolons inside it do not split it.
    const CsvReader::Result result =
        CsvReader::read("név;helység\r\nElső;Pápa\r\n" + huge + "Utolsó;Vác\r\n");
    QCOMPARE(rows(result), (QStringList{"Első||Pápa||", "Utolsó||Vác||"}));
    // Exactly one line, the oversized row, is counted as skipped.
    QCOMPARE(result.skippedLines, 1);
}

QTEST_GUILESS_MAIN(TestCsvReader)
#include "test_csvreader.moc"
