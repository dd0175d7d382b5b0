/*
 * Tests printing one envelope for each recipient selected in the address list (List2). The Fixture
 * writes an offsets file and a five-record address book, lists the whole book, and leaves an
 * outsider in the recipient boxes. Selection is made with Ctrl, Shift and arrow-key clicks. The
 * batch is started from the selectionPrintAction item, which asks a batch question and then the
 * usual job question. recipientsPrinted reads the written PDF back, taking the recipient's name
 * from each page, so the print order can be checked.
 */
#include "app/addresslistview.h"
#include "support/pdfreader.h"
#include "support/testbytes.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Answer = MessageBoxes::Answer;

namespace {

// The address book in file order; the list shows it sorted: Ábel Anna (3), Kiss Péter (2),
// Nagy Ödön (4), Varga Éva (1), Zala Zoé (5).
const QList<AddressRecord::Texts> book{
    {"Varga Éva", "", "Eger", "Dobó tér 1.", "3300"},
    {"Kiss Péter", "Minta Kft.", "Győr", "Fő utca 2.", "9021"},
    {"Ábel Anna", "", "Pécs", "Király utca 3.", "7621"},
    {"Nagy Ödön", "", "Sopron", "Várkerület 4.", "9400"},
    {"Zala Zoé", "", "Vác", "Piac utca 5.", "2600"},
};

// The records are joined in book order, so record n (counted from 1) is book[n - 1]. For example,
// record 4 is Nagy Ödön.
QByteArray bookBytes()
{
    QByteArray bytes;
    for (const AddressRecord::Texts &texts : book)
        bytes += addressRecordBytes(texts);
    return bytes;
}

// Both titles are compared exactly, leading and trailing spaces included.
const QString batchTitle = QStringLiteral(" Nyomtatás");
const QString jobTitle = QStringLiteral(" Boríték nyomtatás ");

// The job question as it appears after a batch. count is the number of envelopes in the job at
// that point.
QString jobQuestion(int count)
{
    return QStringLiteral("Akarsz még további borítékot nyomtatni? \n\r\n\rEddigi kijelölve: %1 "
                          "db. boríték")
        .arg(count);
}

// A window with offsets for every type and a sender, over the address book, listing it all; the
// recipient boxes hold someone who is not in the book.
struct Fixture : WindowFixture {
    // The offsets file is one byte group repeated three times, once for each envelope type.
    Fixture()
        : WindowFixture({{"tamrelo.dat", QByteArray::fromHex("0a000a003c006400").repeated(3)},
                         {"cimz.dat", bookBytes()}})
    {
        box("Text1")->setText(QStringLiteral("Szabó Anna"));
        // The search lists the whole book, so the five lines are in the sorted order described
        // above the book.
        button("cmd_cimzett_keres")->click();
        setTexts(recipientBoxNames, {"Doboz Dénes", "", "Dobogó"});
    }
    // The list's row indices follow the sorted order: 0 is Ábel Anna, 1 is Kiss Péter, 2 is Nagy
    // Ödön, 3 is Varga Éva and 4 is Zala Zoé.
    AddressListView *recipients() const { return list("List2"); }
    QAction *batchItem() const { return window.findChild<QAction *>("selectionPrintAction"); }
    QString selectionCount() const { return window.findChild<QLabel *>("selectionCount")->text(); }
    // Selects the lines with Ctrl held, in the order given.
    void select(const QList<int> &rows) const
    {
        for (const int row : rows)
            clickLine("List2", row, Qt::ControlModifier);
    }
    // Names are trimmed so that padding in a listed name does not affect the comparison.
    QStringList selectedNames() const
    {
        QStringList names;
        for (const ListedAddress &row : recipients()->selectedRows())
            names.append(row.name.trimmed());
        return names;
    }
    // Only tests that set up the print dialog with it write to this file.
    QString pdfPath = dir.path() + QStringLiteral("/job.pdf");
};

// The recipient's name on each page of the PDF: the line after the sender's one-line block.
QStringList recipientsPrinted(const QString &pdfPath)
{
    // The words are read once and then split into lines page by page. Pages are counted from 1.
    const QList<PdfWord> words = PdfReader::words(pdfPath);
    QStringList names;
    // value(1) gives an empty string for a page with fewer than two lines, instead of failing.
    for (int page = 1; page <= PdfReader::pages(pdfPath).size(); ++page)
        names.append(PdfReader::lines(words, page).value(1));
    return names;
}

} // namespace

// Selecting several recipients in the list and printing an envelope for each in one job.
class TestSelectionPrint : public QObject {
    Q_OBJECT

private slots:
    void clicksWithCtrlAndShiftKeepThePlainClick();
    void newListingsStartUnselected();
    void keysSelectToo();
    void aBatchPrintsTheRecordsInListOrder();
    void answers_data();
    void answers();
    void refusals_data();
    void refusals();
    void oneWarningForLinesOutside_data();
    void oneWarningForLinesOutside();
    void aChangedRecordStopsTheBatch_data();
    void aChangedRecordStopsTheBatch();
};

// A plain click acts as a single selection that loads the boxes. Ctrl and Shift add lines to the
// selection, and the count label shows only when two or more lines are selected.
void TestSelectionPrint::clicksWithCtrlAndShiftKeepThePlainClick()
{
    Fixture f;
    // The batch item stays disabled until a line is selected.
    QVERIFY(!f.batchItem()->isEnabled());
    // Row 0 is Ábel Anna, record 3 in the file.
    f.clickLine("List2", 0);
    QCOMPARE(f.texts(recipientBoxNames).value(0).trimmed(), QStringLiteral("Ábel Anna"));
    QCOMPARE(f.window.state().recipient.recordNumber(), 3);
    QVERIFY(f.batchItem()->isEnabled());
    // With one line selected, the count label stays empty.
    QCOMPARE(f.selectionCount(), QString());

    // Ctrl adds a line; the boxes show the line clicked last.
    f.clickLine("List2", 2, Qt::ControlModifier);
    QCOMPARE(f.texts(recipientBoxNames).value(0).trimmed(), QStringLiteral("Nagy Ödön"));
    QCOMPARE(f.window.state().recipient.recordNumber(), 4);
    QCOMPARE(f.selectedNames(), (QStringList{"Ábel Anna", "Nagy Ödön"}));
    QCOMPARE(f.selectionCount(), QStringLiteral("2 címzett kijelölve"));

    // Shift adds the range from the line clicked before.
    f.clickLine("List2", 4, Qt::ShiftModifier);
    QCOMPARE(f.texts(recipientBoxNames).value(0).trimmed(), QStringLiteral("Zala Zoé"));
    QCOMPARE(f.window.state().recipient.recordNumber(), 5);
    // Shift from row 2 to row 4 adds rows 3 and 4 to the two already selected, so four names are
    // selected.
    QCOMPARE(f.selectedNames(), (QStringList{"Ábel Anna", "Nagy Ödön", "Varga Éva", "Zala Zoé"}));
    QCOMPARE(f.selectionCount(), QStringLiteral("4 címzett kijelölve"));

    // Ctrl on a selected line takes it out; a plain click leaves that one line alone.
    f.clickLine("List2", 3, Qt::ControlModifier);
    QCOMPARE(f.selectedNames(), (QStringList{"Ábel Anna", "Nagy Ödön", "Zala Zoé"}));
    // After Ctrl removes Varga Éva (row 3), a plain click on row 1 selects only Kiss Péter, record
    // 2, whose company shows in the second box.
    f.clickLine("List2", 1);
    QCOMPARE(f.selectedNames(), QStringList{"Kiss Péter"});
    QCOMPARE(f.texts(recipientBoxNames).value(1).trimmed(), QStringLiteral("Minta Kft."));
    QCOMPARE(f.window.state().recipient.recordNumber(), 2);
    QCOMPARE(f.selectionCount(), QString());
}

// Any new listing, whether filtered by typing or searched again, clears the selection, hides the
// count and disables the batch item.
void TestSelectionPrint::newListingsStartUnselected()
{
    Fixture f;
    f.select({0, 1, 2});
    QCOMPARE(f.selectionCount(), QStringLiteral("3 címzett kijelölve"));
    // Typing into the filter box narrows the list to one line and drops the three selected ones.
    QTest::keyClicks(f.box("Text11"), "k");
    QCOMPARE(f.recipients()->lines().size(), 1);
    QVERIFY(f.recipients()->selectedRows().isEmpty());
    QCOMPARE(f.selectionCount(), QString());
    QVERIFY(!f.batchItem()->isEnabled());

    // A single click enables the batch item. The repeated search then clears it again.
    f.clickLine("List2", 0);
    f.button("cmd_cimzett_keres")->click();
    QVERIFY(f.recipients()->selectedRows().isEmpty());
    QVERIFY(!f.batchItem()->isEnabled());
}

void TestSelectionPrint::keysSelectToo()
{
    Fixture f;
    f.show();
    // The keys start from row 1, Kiss Péter.
    f.clickLine("List2", 1);
    // Shift with the arrow keys selects and brings each line it reaches into the boxes.
    QTest::keyClick(f.recipients(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(f.recipients(), Qt::Key_Down, Qt::ShiftModifier);
    // Two Shift+Down presses add rows 2 and 3. The boxes show row 3, Varga Éva, who is record 1.
    QCOMPARE(f.selectedNames(), (QStringList{"Kiss Péter", "Nagy Ödön", "Varga Éva"}));
    QCOMPARE(f.window.state().recipient.recordNumber(), 1);
    // An arrow key alone moves to one line, as before.
    QTest::keyClick(f.recipients(), Qt::Key_Up);
    // Up alone moves to row 2 and selects only that line, which is Nagy Ödön, record 4.
    QCOMPARE(f.selectedNames(), QStringList{"Nagy Ödön"});
    QCOMPARE(f.window.state().recipient.recordNumber(), 4);
    // Ctrl+A selects every line shown and leaves the boxes as they are.
    QTest::keyClick(f.recipients(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.selectedNames().size(), 5);
    QCOMPARE(f.selectionCount(), QStringLiteral("5 címzett kijelölve"));
    // After Ctrl+A the boxes still show record 4.
    QCOMPARE(f.window.state().recipient.recordNumber(), 4);
}

// The lines are selected in the order 4, 0, 2, but the batch prints them in list order: Ábel,
// Nagy, Zala. The test checks both questions, the names on the pages, the full first page, the
// tooltip, and that the job is closed.
void TestSelectionPrint::aBatchPrintsTheRecordsInListOrder()
{
    Fixture f;
    f.select({4, 0, 2});
    // Yes accepts the batch, and No at the job question prints the three envelopes at once.
    f.dialogs.answer({Answer::Yes, Answer::No});
    f.printDialogWritesPdf(f.pdfPath);
    f.batchItem()->trigger();

    QCOMPARE(f.dialogs.asked().size(), 2);
    QCOMPARE(f.dialogs.asked()[0].title, batchTitle);
    QCOMPARE(f.dialogs.asked()[0].text,
             QStringLiteral("3 borítékot nyomtat a kijelölt címzetteknek ?"));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::YesNo);
    QCOMPARE(f.dialogs.asked()[1].title, jobTitle);
    QCOMPARE(f.dialogs.asked()[1].text, jobQuestion(3));
    QCOMPARE(recipientsPrinted(f.pdfPath), (QStringList{"Ábel Anna", "Nagy Ödön", "Zala Zoé"}));
    const QList<PdfWord> words = PdfReader::words(f.pdfPath);
    // The first page holds the sender line, then the recipient's name, town, street and postal
    // code. The town is printed in capitals even though the record has it in mixed case.
    QCOMPARE(PdfReader::lines(words, 1),
             (QStringList{"Szabó Anna", "Ábel Anna", "PÉCS", "Király utca 3.", "7621"}));
    // The tooltip names the last envelope printed, which is the last one in list order.
    QCOMPARE(f.button("cmd_nyomtat")->toolTip().trimmed(), QStringLiteral("Zala Zoé"));
    QVERIFY(!f.window.printJob().isOpen());
}

// Rows give the answers to the batch question and the job question, whether one more envelope is
// then printed from the boxes, the names expected in the PDF, and the envelopes left waiting.
void TestSelectionPrint::answers_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("singleEnvelopeAfter");
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<int>("waiting");
    QTest::newRow("No at the batch question: nothing added")
        << QList{Answer::No} << false << QStringList{} << 0;
    QTest::newRow("Yes, then Igen at the job question: the batch waits")
        << QList{Answer::Yes, Answer::Yes} << false << QStringList{} << 2;
    // The two batch envelopes wait. One more from the boxes makes the job question count 3, and No
    // prints all three, batch first in list order.
    QTest::newRow("Yes, Igen, then one more envelope from the boxes and Nem")
        << QList{Answer::Yes, Answer::Yes, Answer::No} << true
        << QStringList{"Kiss Péter", "Varga Éva", "Doboz Dénes"} << 0;
    // Cancel at the job question throws away the batch that was just added, so nothing waits and
    // no file is written.
    QTest::newRow("Mégse at the job question throws the batch away")
        << QList{Answer::Yes, Answer::Cancel} << false << QStringList{} << 0;
}

// Selects rows 3 and 1 (Varga Éva and Kiss Péter), which are printed in list order as Kiss, then
// Varga.
void TestSelectionPrint::answers()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, singleEnvelopeAfter);
    QFETCH(QStringList, printed);
    QFETCH(int, waiting);
    Fixture f;
    f.select({3, 1});
    f.dialogs.answer(answers);
    f.printDialogWritesPdf(f.pdfPath);
    f.batchItem()->trigger();
    if (singleEnvelopeAfter) {
        // The boxes are filled with the outsider again, so the extra page is the one not taken
        // from the book.
        f.setTexts(recipientBoxNames, {"Doboz Dénes", "", "Dobogó"});
        f.button("cmd_nyomtat")->click();
        QCOMPARE(f.dialogs.asked().last().text, jobQuestion(3));
    }
    QCOMPARE(f.window.printJob().envelopeCount(), waiting);
    // The file exists only in the rows that printed.
    QCOMPARE(QFile::exists(f.pdfPath), !printed.isEmpty());
    if (!printed.isEmpty())
        QCOMPARE(recipientsPrinted(f.pdfPath), printed);
}

void TestSelectionPrint::refusals_data()
{
    QTest::addColumn<QString>("sender");
    QTest::addColumn<bool>("typeChosen");
    QTest::addColumn<QString>("message");
    QTest::newRow("no sender") << "  " << true << "Nincs feladó vagy címzett...";
    QTest::newRow("no envelope type") << "Szabó Anna" << false << " Nincs kijelölve boríték típus!";
}

// A refused batch shows only the error. The scripted Yes answers are never used, and no job is
// opened.
void TestSelectionPrint::refusals()
{
    QFETCH(QString, sender);
    QFETCH(bool, typeChosen);
    QFETCH(QString, message);
    Fixture f;
    f.box("Text1")->setText(sender);
    // Every type option needs exclusivity turned off before it can be unchecked. All three are
    // cleared so that no envelope type is chosen.
    if (!typeChosen) {
        for (int i = 0; i < 3; ++i) {
            f.option(i)->setAutoExclusive(false);
            f.option(i)->setChecked(false);
        }
    }
    f.select({0, 1});
    f.dialogs.answer({Answer::Yes, Answer::Yes});
    f.batchItem()->trigger();
    // A single message: the batch question is not asked before the refusal.
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(f.dialogs.asked()[0].text, message);
    QVERIFY(!f.window.printJob().isOpen());
}

// The warning is answered Yes in one row and No in the other.
void TestSelectionPrint::oneWarningForLinesOutside_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("print anyway") << Answer::Yes;
    QTest::newRow("add none") << Answer::No;
}

void TestSelectionPrint::oneWarningForLinesOutside()
{
    // The cheque envelope with the recipient block 210 mm from the left: on a printer that leaves
    // 12 mm on every side, only the long street lines run off the edge.
    QFETCH(Answer, answer);
    // The long street is written into records 2 and 5 (Kiss Péter and Zala Zoé), padded with
    // spaces to 40 characters, so only those two envelopes have a line outside the area.
    QByteArray bytes = bookBytes();
    for (const int n : {2, 5})
        bytes.replace((n - 1) * AddressRecord::size + 90, AddressRecord::streetWidth,
                      QByteArray("Hossz\xfa Hajnalka utca 112/B, III. emelet").leftJustified(40));
    WindowFixture f(
        {{"tamrelo.dat", TestBytes::littleEndian({0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 60, 210})},
         {"cimz.dat", bytes}});
    f.dialogs.setDefaultPrintableArea(
        PrintableArea{QPageSize(QPageSize::A4), QMarginsF(12, 12, 12, 12), {}});
    // Option index 2 is the third envelope type, which the offsets above set up.
    f.option(2)->click();
    f.box("Text1")->setText(QStringLiteral("Szabó Anna"));
    f.button("cmd_cimzett_keres")->click();
    f.list("List2")->selectAll();
    // The first Yes accepts the batch. The row's answer goes to the single warning, and the last
    // Yes goes to the job question.
    f.dialogs.answer({Answer::Yes, answer, Answer::Yes});
    f.window.findChild<QAction *>("selectionPrintAction")->trigger();

    // One warning covers the whole batch and names the two recipients whose lines run off, in list
    // order.
    QCOMPARE(f.dialogs.asked().value(1).text,
             QStringLiteral("2 borítékon van a nyomtatható területről kilógó sor: „Kiss Péter”, "
                            "„Zala Zoé”.\n\rMégis nyomtatja a borítékokat?"));
    // Yes adds all five envelopes and then asks the job question. No adds none of the five, not
    // even the three that fit.
    QCOMPARE(f.dialogs.asked().size(), answer == Answer::Yes ? 3 : 2);
    QCOMPARE(f.window.printJob().envelopeCount(), answer == Answer::Yes ? 5 : 0);
}

// Rows give the book as it is rewritten after listing, and the reason the batch must report.
void TestSelectionPrint::aChangedRecordStopsTheBatch_data()
{
    QTest::addColumn<QByteArray>("bookNow");
    QTest::addColumn<QString>("reason");
    QByteArray renamed = bookBytes();
    // Record 4 (index 3) is replaced with a different name, so its contents no longer match the
    // listed line.
    renamed.replace(3 * AddressRecord::size, AddressRecord::size,
                    addressRecordBytes({"Nagy Ödönné", "", "Sopron"}));
    QTest::newRow("a name changed")
        << renamed << "„cimz.dat” fájl 4. tétele időközben megváltozott";
    // Keeping four records removes record 5.
    QTest::newRow("the file got shorter") << bookBytes().left(4 * AddressRecord::size)
                                          << "„cimz.dat” fájl 5. tétele időközben eltűnt";
}

// Rewrites the book after the lines are selected. The batch must then stop with one message, add
// nothing, and list the book again from the file as it now is.
void TestSelectionPrint::aChangedRecordStopsTheBatch()
{
    QFETCH(QByteArray, bookNow);
    QFETCH(QString, reason);
    Fixture f;
    // Rows 0, 2 and 4 are records 3, 4 and 5, so both the rename and the missing record affect the
    // selection.
    f.select({0, 2, 4});
    WorkDir::writeFile("cimz.dat", bookNow);
    f.dialogs.answer({Answer::Yes, Answer::Yes});
    f.batchItem()->trigger();
    // Only the stopping message is recorded. The Yes answers go unused.
    QCOMPARE(f.dialogs.asked().size(), 1);
    QVERIFY2(f.dialogs.asked()[0].text.contains(reason), qPrintable(f.dialogs.asked()[0].text));
    QVERIFY(f.dialogs.asked()[0].text.contains(
        QStringLiteral("egy boríték sem került a nyomtatási feladatba")));
    QVERIFY(!f.window.printJob().isOpen());
    // The list is made again from the file as it is now, with nothing selected.
    QVERIFY(f.recipients()->selectedRows().isEmpty());
    // The line count follows the new file size: 5 records after the rename, 4 after shortening.
    QCOMPARE(f.recipients()->lines().size(), bookNow.size() / AddressRecord::size);
}

QTEST_MAIN(TestSelectionPrint)
#include "test_selectionprint.moc"
