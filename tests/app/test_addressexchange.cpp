/*
 * Tests the main window's import and export actions through a WindowFixture whose scripted dialogs
 * answer every file and message dialog. Each test seeds the work folder, queues the file choice
 * and the answers, and triggers the QAction by its object name. It then checks the recorded dialog
 * titles, texts and work stages, and compares cimz.dat byte for byte with the records it should
 * hold. Expected texts are matched exactly, including their "\n\r" line breaks.
 */
#include "support/windowfixture.h"

#include "app/addresslistview.h"

#include <QAction>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

using Answer = MessageBoxes::Answer;
using Format = ExchangeFile::Format;

namespace {

// The titles' leading and trailing spaces are part of what the dialogs record, and every
// comparison below is exact.
const QString importTitle = QStringLiteral(" Importálás a címjegyzékbe !");
const QString exportTitle = QStringLiteral(" Exportálás a címjegyzékből");
const QString errorTitle = QStringLiteral("! H I B A ! ");

QString fixture(const QString &name)
{
    // TAMRELO_EXCHANGE_DATA must expand to a string literal, because it is joined to "/" by
    // literal concatenation.
    return QStringLiteral(TAMRELO_EXCHANGE_DATA "/") + name;
}

// The parameters are in a different order from the fields: the second line comes last here but
// second in addressRecordBytes.
QByteArray record(const QString &name, const QString &town = {}, const QString &street = {},
                  const QString &postcode = {}, const QString &second = {})
{
    return addressRecordBytes({name, second, town, street, postcode});
}

// Already in the address book: the phone's first card.
const QByteArray kovacsAnna = record("Kovács Anna", "Szeged", "Petőfi Sándor sugárút 12.", "6720");

// The phone's other cards as the import stores them.
const QByteArray nagyPeter = record("Dr. Nagy Péter", "Debrecen", "Fő utca 3, B épület, 3. emelet",
                                    "4025", "Debreceni Egyetem, Informatikai Kar");
// This and the next record are the phone's cards that are not yet in the book.
const QByteArray peldaKft = record("Példa Kft.", "Győr", "Ipari park 5.", "9027");
const QByteArray szaboEva = record("Szabó Éva");

// Collects the titles in the order the messages were asked, so a test can check both which
// messages appeared and their sequence.
QStringList titles(const ScriptedDialogs &dialogs)
{
    QStringList titles;
    for (const ScriptedDialogs::Message &message : dialogs.asked())
        titles.append(message.title);
    return titles;
}

void trigger(WindowFixture &f, const char *action)
{
    f.window.findChild<QAction *>(action)->trigger();
}

} // namespace

// Importing vCard and CSV files into the address book and exporting it, from the "Címtár" menu.
class TestAddressExchange : public QObject {
    Q_OBJECT

private slots:
    void importAsAnswered_data();
    void importAsAnswered();
    void importShowsTheNewNamesInTheList();
    void importRefusals_data();
    void importRefusals();
    void nothingNewToImport();
    void exportFormat_data();
    void exportFormat();
    void exportNeverReplacesTheProgramsFiles_data();
    void exportNeverReplacesTheProgramsFiles();
    void cancelledFileDialogsDoNothing();
    void longWorkReachesItsEnd();
    void cancelAtAnyStageChangesNothing_data();
    void cancelAtAnyStageChangesNothing();
    void aFileOfTooManyAddressesIsRefusedWhole();
};

// The first answer goes to the summary question and the second to the question about cards without
// a town. The "none" row gives one No, so nothing after the first question is asked.
void TestAddressExchange::importAsAnswered_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QByteArray>("added");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("all, the card without an address too")
        << QList{Answer::Yes, Answer::Yes} << nagyPeter + peldaKft + szaboEva
        << QStringList{importTitle, importTitle, importTitle};
    QTest::newRow("without the card that has no address")
        << QList{Answer::Yes, Answer::No} << nagyPeter + peldaKft
        << QStringList{importTitle, importTitle, importTitle};
    QTest::newRow("none") << QList{Answer::No} << QByteArray() << QStringList{importTitle};
}

void TestAddressExchange::importAsAnswered()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(QByteArray, added);
    QFETCH(QStringList, asked);
    // A trailing fragment is written over, as by adding one recipient.
    WindowFixture f({{"cimz.dat", kovacsAnna + "fragment"}});
    // The .vcf file is chosen with the CSV filter selected, yet the summary below counts four
    // addresses, so the file is read as vCards.
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{fixture("phone-3.0.vcf"), Format::Csv});
    f.dialogs.answer(answers);
    trigger(f, "importAction");

    QCOMPARE(f.dialogs.fileDialogTitles(), QStringList{importTitle});
    QCOMPARE(titles(f.dialogs), asked);
    // Of the four cards, Kovács Anna is already in the book, which leaves three to add; Szabó Éva
    // is the one with no town.
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("A fájlban 4 cím van.\n\rFelvehető: 3.\n\r"
                            "Már szerepel a címjegyzékben, kimarad: 1.\n\r"
                            "Helység nélküli (csak névvel kerülne be): 1.\n\r\n\r"
                            "Felveszi a címeket?"));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::YesNo);
    if (asked.size() > 1) {
        QCOMPARE(f.dialogs.asked()[1].text,
                 QStringLiteral("1 címben nincs helység.\n\rEzeket is felveszi, csak a nevükkel?"));
        QCOMPARE(f.dialogs.asked()[2].text,
                 QStringLiteral("%1 cím került a címjegyzékbe.").arg(added.size() / 134));
    }
    // An import that adds records writes over the trailing fragment. When nothing is added, the
    // fragment stays as it was.
    const QByteArray expected = added.isEmpty() ? kovacsAnna + "fragment" : kovacsAnna + added;
    QCOMPARE(WorkDir::readFile("cimz.dat"), expected);
}

void TestAddressExchange::importShowsTheNewNamesInTheList()
{
    WindowFixture f({{"cimz.dat", kovacsAnna}});
    // Searching first fills List2 with the single record, so the later count of 3 shows that the
    // import refreshed the list with its two new names.
    f.button("cmd_cimzett_keres")->click();
    QCOMPARE(f.list("List2")->lines().size(), 1);
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{fixture("qp-2.1.vcf"), Format::VCard});
    f.dialogs.answer({Answer::Yes});
    trigger(f, "importAction");
    const QStringList lines = f.list("List2")->lines();
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.filter(QStringLiteral("Szőke Balázs")).size() == 1);
    QVERIFY(lines.filter(QStringLiteral("Tóth István")).size() == 1);
}

void TestAddressExchange::importRefusals_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no name column")
        << "phones.csv"
        << "A fájlban nincs névoszlop, ezért a program nem olvasott be belőle semmit.";
    // missing.vcf is never created. The next test seeds only phones.csv, whose header has no name
    // column.
    QTest::newRow("missing file") << "missing.vcf"
                                  << "A(z) „missing.vcf” fájl nem nyitható meg.";
}

void TestAddressExchange::importRefusals()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    WindowFixture f({{"cimz.dat", kovacsAnna}, {"phones.csv", "Telefon;E-mail\r\n1;a@b\r\n"}});
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{file, Format::Csv});
    trigger(f, "importAction");
    QCOMPARE(titles(f.dialogs), QStringList{errorTitle});
    // The checks use startsWith because the message goes on after the part compared.
    QVERIFY2(f.dialogs.asked()[0].text.startsWith(message), qPrintable(f.dialogs.asked()[0].text));
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsAnna);
}

void TestAddressExchange::nothingNewToImport()
{
    // The first row differs from the book's record only in capitals and still counts as present.
    // The second row has no name. Neither adds anything, so only an Ok message is shown.
    WindowFixture f({{"cimz.dat", kovacsAnna},
                     {"same.csv", "név;helység;utca\r\n"
                                  "KOVÁCS ANNA;Szeged;Petőfi Sándor "
                                  "sugárút 12.\r\n;Pécs;\r\n"}});
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{"same.csv", Format::Csv});
    trigger(f, "importAction");
    QCOMPARE(titles(f.dialogs), QStringList{importTitle});
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::Ok);
    QVERIFY(f.dialogs.asked()[0].text.endsWith(QStringLiteral("\n\r\n\rNincs felvehető cím.")));
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsAnna);
}

void TestAddressExchange::exportFormat_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<Format>("filter");
    QTest::addColumn<QByteArray>("start");
    // These are the first bytes a CSV export writes, and the next line is the first line of a
    // vCard export.
    const QByteArray csv = "\xef\xbb\xbfn\xc3\xa9v;";
    const QByteArray vCard = "BEGIN:VCARD\r\n";
    // Only a .vcf, .vcard or .csv extension overrides the selected filter, whatever its case. A
    // missing or other extension leaves the filter's format.
    QTest::newRow("no extension: the filter's format, CSV") << "címek" << Format::Csv << csv;
    QTest::newRow("no extension: the filter's format, vCard") << "címek" << Format::VCard << vCard;
    QTest::newRow("another extension: the filter's format") << "címek.txt" << Format::Csv << csv;
    QTest::newRow(".vcf over the CSV filter") << "címek.vcf" << Format::Csv << vCard;
    QTest::newRow(".vcard over the CSV filter") << "címek.vcard" << Format::Csv << vCard;
    QTest::newRow(".CSV over the vCard filter") << "címek.CSV" << Format::VCard << csv;
}

void TestAddressExchange::exportFormat()
{
    QFETCH(QString, file);
    QFETCH(Format, filter);
    QFETCH(QByteArray, start);
    WindowFixture f({{"cimz.dat", kovacsAnna + nagyPeter}});
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{file, filter});
    trigger(f, "exportAction");
    QCOMPARE(f.dialogs.fileDialogTitles(), QStringList{exportTitle});
    QCOMPARE(titles(f.dialogs), QStringList{exportTitle});
    QCOMPARE(f.dialogs.asked()[0].text, QStringLiteral("2 cím került a(z) „%1” fájlba.").arg(file));
    const QByteArray written = WorkDir::readFile(file);
    QVERIFY2(written.startsWith(start), written.left(20).constData());
    // A card names its person twice (FN and N), a CSV row once.
    QCOMPARE(written.count("Nagy"), start.startsWith("BEGIN") ? 2 : 1);
}

void TestAddressExchange::exportNeverReplacesTheProgramsFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("the address book") << "cimz.dat";
    // The path reaches felad.dat through a detour, so the refusal must compare resolved paths
    // rather than the text as typed.
    QTest::newRow("the own address, by another path") << "./sub/../felad.dat";
    QTest::newRow("the envelope settings") << "tamrelo.dat";
}

void TestAddressExchange::exportNeverReplacesTheProgramsFiles()
{
    QFETCH(QString, file);
    WindowFixture f({{"cimz.dat", kovacsAnna}, {"felad.dat", szaboEva}});
    // Creating "sub" makes the detour in the second row a folder that really exists on disk.
    QDir().mkdir("sub");
    // tamrelo.dat is not seeded, so its content is captured as the fixture leaves it.
    const QByteArray settings = WorkDir::readFile("tamrelo.dat");
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{file, Format::Csv});
    trigger(f, "exportAction");
    QCOMPARE(titles(f.dialogs), QStringList{errorTitle});
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("A(z) „%1” a program saját adatfájlja, ebbe nem lehet exportálni.")
                 .arg(file));
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsAnna);
    QCOMPARE(WorkDir::readFile("felad.dat"), szaboEva);
    QCOMPARE(WorkDir::readFile("tamrelo.dat"), settings);
}

void TestAddressExchange::cancelledFileDialogsDoNothing()
{
    WindowFixture f({{"cimz.dat", kovacsAnna}});
    // No file choice is queued, so both file dialogs come back cancelled. Their titles are still
    // recorded.
    trigger(f, "importAction");
    trigger(f, "exportAction");
    QCOMPARE(f.dialogs.fileDialogTitles(), (QStringList{importTitle, exportTitle}));
    QVERIFY(f.dialogs.asked().isEmpty());
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsAnna);
}

void TestAddressExchange::longWorkReachesItsEnd()
{
    WindowFixture f({{"cimz.dat", kovacsAnna + nagyPeter}});
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{fixture("phone-3.0.vcf"), Format::Csv});
    f.dialogs.answer({Answer::Yes, Answer::Yes, Answer::Ok});
    trigger(f, "importAction");
    const QString vcf = fixture("phone-3.0.vcf");
    // Integer division gives whole kilobytes, and the reading stage must end with its count equal
    // to its total.
    const qint64 kilobytes = QFileInfo(vcf).size() / 1024;
    // The comparison covers the book's two records and all four cards in the file. Two of the
    // cards are new, so the export afterwards writes four records.
    QCOMPARE(f.dialogs.workStages(),
             (QStringList{QStringLiteral("A fájl beolvasása: %1/%1").arg(kilobytes),
                          "Összevetés a címjegyzékkel: 2/2", "A címek előkészítése: 4/4"}));

    // clear() drops the recorded messages and stages, so the export's stages are checked on their
    // own.
    f.dialogs.clear();
    f.dialogs.answerFileDialog(
        FileChooser::ChosenFile{f.dir.path() + QStringLiteral("/book.csv"), Format::Csv});
    f.dialogs.answer({Answer::Ok});
    trigger(f, "exportAction");
    QCOMPARE(f.dialogs.workStages(), QStringList{"A címek kiírása: 4/4"});
}

void TestAddressExchange::cancelAtAnyStageChangesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("stage");
    // The names must match the text before the colon in the stages that the long-work test
    // records.
    for (const char *stage :
         {"A fájl beolvasása", "Összevetés a címjegyzékkel", "A címek előkészítése"})
        QTest::addRow("import, %s", stage) << "importAction" << QString::fromUtf8(stage);
    QTest::newRow("export") << "exportAction"
                            << "A címek kiírása";
}

void TestAddressExchange::cancelAtAnyStageChangesNothing()
{
    QFETCH(QString, action);
    QFETCH(QString, stage);
    const QByteArray book = kovacsAnna + "fragment";
    WindowFixture f({{"cimz.dat", book}, {"book.csv", "an earlier export"}});
    // An export goes over book.csv, which already exists, so the test can show that an earlier
    // file survives a cancelled export.
    const QString path = action == u"importAction" ? fixture("phone-3.0.vcf")
                                                   : f.dir.path() + QStringLiteral("/book.csv");
    f.dialogs.answerFileDialog(FileChooser::ChosenFile{path, Format::Csv});
    f.dialogs.cancelWorkAtStage(stage);
    trigger(f, qPrintable(action));

    // Cancelled by the user: nothing asked, nothing written, no earlier file touched.
    QVERIFY(f.dialogs.asked().isEmpty());
    // The last stage reported must be the one that was cancelled, so the work stopped there and
    // went no further.
    QCOMPARE(f.dialogs.workStages().last().section(u':', 0, 0), stage);
    QCOMPARE(WorkDir::readFile("cimz.dat"), book);
    QCOMPARE(WorkDir::readFile("book.csv"), QByteArray("an earlier export"));
}

// One address past the limit refuses the whole file before anything is compared or asked.
void TestAddressExchange::aFileOfTooManyAddressesIsRefusedWhole()
{
    QByteArray csv = "név;helység\r\n";
    // The loop runs from 0 to mostAddresses inclusive, which writes exactly one more row than the
    // limit under the header.
    for (qsizetype i = 0; i <= ExchangeFile::mostAddresses; ++i)
        csv += "a;b\r\n";
    WindowFixture f({{"cimz.dat", kovacsAnna}, {"many.csv", csv}});
    f.dialogs.answerFileDialog(
        FileChooser::ChosenFile{f.dir.path() + QStringLiteral("/many.csv"), Format::Csv});
    trigger(f, "importAction");

    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, errorTitle);
    // The message spells out the limit as a fixed figure with a no-break space, so it has to
    // follow ExchangeFile::mostAddresses.
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("A(z) „%1/many.csv” fájlban több mint 200\u00a0000 cím van, ezért "
                            "a program egyet sem vett fel belőle.\nEgyszerre legfeljebb "
                            "200\u00a0000 "
                            "címet lehet importálni; a nagyobb fájlt érdemes több részre "
                            "bontani.")
                 .arg(f.dir.path()));
    // Only the reading stage ran, so nothing was compared with the book before the refusal.
    QCOMPARE(f.dialogs.workStages().size(), 1);
    QCOMPARE(WorkDir::readFile("cimz.dat"), kovacsAnna);
}

QTEST_MAIN(TestAddressExchange)
#include "test_addressexchange.moc"
