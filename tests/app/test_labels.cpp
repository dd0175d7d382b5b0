/*
 * Drives the label commands end to end and checks the printed PDF's words against each template's
 * label rectangles. A test arms the fixture's scripted dialogs (print dialog to PDF, answers to
 * questions, a stage at which to cancel work) and registers an inLabelDialog handler, and only
 * then calls the command, since the command opens the dialog the handler acts on. The asked
 * questions, print-dialog page counts and work stages are read back afterwards. LabelMemory
 * persists per template between jobs (last product, next free label, correction), so tests that
 * depend on it start from a fresh fixture or file.
 */
#include "app/labelsheetpicture.h"
#include "labeltesting.h"
#include "support/environmentskip.h"
#include "support/windowfixture.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace LabelTesting;

namespace {

// The first words of each label's first line on the PDF's first page, label by label.
QStringList firstLines(const QString &pdf)
{
    // In the tests below, the first entry joins one row's names with spaces, e.g. "Ábel Anna Varga
    // Éva" for two labels in a row.
    return PdfReader::lines(PdfReader::words(pdf), 1);
}

} // namespace

// The label commands from the dialog to the printed sheets.
class TestLabels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The expected messages, stage names and number formats are Hungarian, so every comparison
        // depends on this locale.
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
        // Test mode points standard locations, and with them LabelMemory::defaultPath, away from
        // the user's own files.
        QStandardPaths::setTestModeEnabled(true);
    }
    void theMenuLabelsTheSelectionTheBookAndTheSender();
    void theFilterNarrowsAndEnterPrintsOnTheFirstMatch();
    void theNextJobStartsAfterTheLastLabelUsed();
    void aClickOnTheSheetPicksTheFirstFreeLabel();
    void keysOnTheSheetPickTheFirstFreeLabel_data();
    void keysOnTheSheetPickTheFirstFreeLabel();
    void aNameTooLongIsNamedBeforePrinting_data();
    void aNameTooLongIsNamedBeforePrinting();
    void senderLabelsFillASheetByDefault();
    void theTestSheetUsesAndKeepsTheCorrection();
    void theWholeBookIsReadAsLongWork();
    void cancelWhileLayingOutPrintsNothing();
    void aBrokenTemplateFileIsSkippedAndCounted();
};

void TestLabels::theMenuLabelsTheSelectionTheBookAndTheSender()
{
    // This test reads the installed catalog, not the fixture's products, so without the system
    // templates there is nothing to pick.
    if (TemplateCatalog::read(TemplateCatalog::folders()).products.isEmpty())
        SKIP_FOR_ENVIRONMENT("the glabels-data package is not installed");
    // A remembered product or next label from an earlier run would change which label the jobs
    // start on.
    QFile::remove(LabelMemory::defaultPath());
    const QList<AddressRecord::Texts> book{{"Varga Éva", "", "Eger", "Dobó tér 1.", "3300"},
                                           {"Kiss Péter", "Minta Kft.", "Győr", "Fő u. 2.", "9021"},
                                           {"Ábel Anna", "", "Pécs", "Király utca 3.", "7621"}};
    // The book file is the records' bytes back to back, in this order.
    QByteArray bytes;
    for (const AddressRecord::Texts &texts : book)
        bytes += addressRecordBytes(texts);
    WindowFixture f({{"cimz.dat", bytes}});
    f.button("cmd_cimzett_keres")->click();
    auto *selection = f.window.findChild<QAction *>(QStringLiteral("selectionLabelsAction"));
    QVERIFY(!selection->isEnabled());
    f.clickLine("List2", 2);
    f.clickLine("List2", 0, Qt::ControlModifier);
    QVERIFY(selection->isEnabled());

    // Each command prints on a fresh sheet of Zweckform 3475.
    const QString pdf = f.dir.path() + QStringLiteral("/labels.pdf");
    // Each command opens a new print dialog and label dialog, so both are rearmed per call;
    // setFirstLabel(0) overrides the remembered next label so every job starts at the sheet's
    // first label.
    const auto labelWith = [&](const char *action) {
        f.printDialogWritesPdf(pdf);
        inLabelDialog([](LabelDialog *dialog) {
            auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"));
            QTest::keyClicks(filter, QStringLiteral("zweckform 3475"));
            dialog->findChild<LabelSheetPicture *>(QStringLiteral("sheetPicture"))
                ->setFirstLabel(0);
            QTest::keyClick(filter, Qt::Key_Return);
        });
        f.window.findChild<QAction *>(action)->trigger();
        return firstLines(pdf);
    };
    // The highlighted lines in list order; the three-column sheet puts two on the first row.
    QCOMPARE(labelWith("selectionLabelsAction").first(), QStringLiteral("Ábel Anna Varga Éva"));
    // All three records, sorted, fill the first row of three columns.
    QCOMPARE(labelWith("bookLabelsAction").first(),
             QStringLiteral("Ábel Anna Kiss Péter Varga Éva"));
    // The sender command repeats the one sender, so its first row holds three copies.
    f.setTexts(senderBoxNames, {"Szabó Anna", "", "1011 Budapest", "Kiss utca 2."});
    QCOMPARE(labelWith("senderLabelsAction").first(),
             QStringLiteral("Szabó Anna Szabó Anna Szabó Anna"));
    // None of the three jobs asked anything, so every name fitted its label.
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestLabels::theFilterNarrowsAndEnterPrintsOnTheFirstMatch()
{
    LabelFixture f;
    f.printToPdf();
    QString shownFirst;
    inLabelDialog([&](LabelDialog *dialog) {
        // The fixture's catalog holds three products, all shown while the filter is empty.
        QCOMPARE(dialog->shownProducts().size(), 3);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("productFilter")),
                         QStringLiteral("avery 38,1"));
        QCOMPARE(dialog->shownProducts().size(), 1);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("productFilter")),
                         QStringLiteral("x"));
        QVERIFY(dialog->shownProducts().isEmpty());
        // With no match, the note under the list says so instead of a start label.
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("startNote"))->text(),
                 QStringLiteral("Nincs a keresésnek megfelelő címkeív."));
        dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"))->clear();
        // Enter picks the first product shown and closes the dialog; the part is read after typing
        // because the filter decides which one that is.
        typeAndEnter(dialog, QStringLiteral("AVERY"));
        shownFirst = dialog->shownProducts().first().part;
        QVERIFY(!dialog->isVisible());
    });
    f.labels.labelRecipients(recipients(3));
    // Three labels fit on one page, so the print dialog was told of one page.
    QCOMPARE(f.dialogs.printDialogPageCounts(), QList<int>{1});
    // Laying out counts labels (3/3), drawing counts pages (1/1).
    QCOMPARE(f.dialogs.workStages(),
             (QStringList{"A címkék szövegének elrendezése: 3/3", "Az oldalak megrajzolása: 1/1"}));
    // The first product listed under "avery" got the labels.
    const LabelTemplate chosen = LabelProducts::byPart(shownFirst);
    const QList<PdfWord> words = PdfReader::words(f.pdf());
    // "N03" is the third recipient, so it sits on label index 2, its text inset by textMargin from
    // the label's top-left corner.
    const QPointF corner =
        chosen.labels()[2].topLeft() + QPointF(chosen.textMargin(), chosen.textMargin());
    QCOMPARE_LE(std::abs(PdfReader::find(words, QStringLiteral("N03"))->box.left() - corner.x()),
                tolerance);
    QCOMPARE_LE(std::abs(PdfReader::find(words, QStringLiteral("N03"))->box.top() - corner.y()),
                tolerance);
    // The memory keeps the brand and part together as the last product.
    QCOMPARE(f.memory().lastProduct(), QStringLiteral("Avery ") + shownFirst);
}

void TestLabels::theNextJobStartsAfterTheLastLabelUsed()
{
    LabelFixture f;
    // The first job starts at the fifth label of a used sheet, picked in the sheet's picture.
    f.printToPdf();
    inLabelDialog([](LabelDialog *dialog) {
        auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"));
        QTest::keyClicks(filter, QStringLiteral("3475"));
        auto *picture = dialog->findChild<LabelSheetPicture *>(QStringLiteral("sheetPicture"));
        QCOMPARE(picture->firstLabel(), 0);
        // Four Right presses move the first label from 0 to 4, the fifth label.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(picture, Qt::Key_Right);
        QTest::keyClick(filter, Qt::Key_Return);
    });
    f.labels.labelRecipients(recipients(3));
    const LabelTemplate zweckform = LabelProducts::byPart(QStringLiteral("3475"));
    QList<PdfWord> words = PdfReader::words(f.pdf());
    const qreal margin = zweckform.textMargin();
    QCOMPARE_LE(std::abs(PdfReader::find(words, QStringLiteral("N01"))->box.top() -
                         zweckform.labels()[4].top() - margin),
                tolerance);
    // Three labels used 4, 5 and 6, so 7 is remembered as the next free one.
    QCOMPARE(f.memory().firstLabel(zweckform), 7);

    // The next job offers the label after the last one used, and starts there.
    f.printToPdf();
    int offered = -1;
    inLabelDialog([&](LabelDialog *dialog) {
        offered =
            dialog->findChild<LabelSheetPicture *>(QStringLiteral("sheetPicture"))->firstLabel();
        typeAndEnter(dialog, QStringLiteral("3475"));
    });
    f.labels.labelRecipients({recipient(QStringLiteral("Második"))});
    // The dialog offers the remembered label, not 0.
    QCOMPARE(offered, 7);
    words = PdfReader::words(f.pdf());
    QCOMPARE_LE(std::abs(PdfReader::find(words, QStringLiteral("Második"))->box.left() -
                         zweckform.labels()[7].left() - margin),
                tolerance);
    // One more label on 7 moves the memory on to 8.
    QCOMPARE(f.memory().firstLabel(zweckform), 8);
}

void TestLabels::aClickOnTheSheetPicksTheFirstFreeLabel()
{
    LabelSheetPicture picture;
    // About 212 by 299 pixels, the A4 sheet's millimetres, so label coordinates in mm serve
    // directly as click positions.
    picture.resize(212, 299);
    const LabelTemplate zweckform = LabelProducts::byPart(QStringLiteral("3475"));
    picture.setProduct(zweckform);
    QList<int> picked;
    connect(&picture, &LabelSheetPicture::firstLabelChanged, this,
            [&](int label) { picked.append(label); });
    // The sheet fills the picture at about a pixel per millimetre: the middle of the fifth
    // label, then the paper's margin above the first row, which is no label.
    QTest::mouseClick(&picture, Qt::LeftButton, {}, zweckform.labels()[4].center().toPoint());
    // This click lands outside every label, emits nothing and leaves the first label at 4.
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(105, 2));
    QCOMPARE(picked, QList<int>{4});
    QCOMPARE(picture.firstLabel(), 4);
    // The accessible name counts from 1, so index 4 reads as the 5th label.
    QCOMPARE(picture.accessibleName(), QStringLiteral("Kezdés a(z) 5. címkénél"));
}

void TestLabels::keysOnTheSheetPickTheFirstFreeLabel_data()
{
    // Zweckform 3475: three across, eight down; labels counted from 0.
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    // Each row starts at "from", presses "key" once and expects "to".
    QTest::newRow("right to the next") << 2 << int(Qt::Key_Right) << 3;
    QTest::newRow("left to the one before") << 3 << int(Qt::Key_Left) << 2;
    // Down adds one row's three labels: 1 to 4.
    QTest::newRow("down to the label below") << 1 << int(Qt::Key_Down) << 4;
    QTest::newRow("up to the label above") << 4 << int(Qt::Key_Up) << 1;
    QTest::newRow("up in the first row stays") << 1 << int(Qt::Key_Up) << 1;
    // 22 lies in the last row (21 to 23), so Down leaves it.
    QTest::newRow("down in the last row stays") << 22 << int(Qt::Key_Down) << 22;
    QTest::newRow("home to the first") << 13 << int(Qt::Key_Home) << 0;
    // End goes to 23, the last of 24 labels.
    QTest::newRow("end to the last") << 5 << int(Qt::Key_End) << 23;
}

void TestLabels::keysOnTheSheetPickTheFirstFreeLabel()
{
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    LabelSheetPicture picture;
    picture.setProduct(LabelProducts::three().first());
    picture.setFirstLabel(from);
    QTest::keyClick(&picture, Qt::Key(key));
    QCOMPARE(picture.firstLabel(), to);
}

void TestLabels::aNameTooLongIsNamedBeforePrinting_data()
{
    // Yes prints the long text cut off, No drops that label, Cancel prints nothing at all.
    QTest::addColumn<MessageBoxes::Answer>("answer");
    QTest::addColumn<QStringList>("printed");
    QTest::newRow("print it cut") << MessageBoxes::Answer::Yes
                                  << QStringList{"N01", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};
    QTest::newRow("leave it out") << MessageBoxes::Answer::No << QStringList{"N01"};
    QTest::newRow("print nothing") << MessageBoxes::Answer::Cancel << QStringList{};
}

void TestLabels::aNameTooLongIsNamedBeforePrinting()
{
    QFETCH(MessageBoxes::Answer, answer);
    QFETCH(QStringList, printed);
    LabelFixture f;
    f.printToPdf();
    f.dialogs.answer({answer});
    // Thirty-five W's do not fit a 7160 label even at the smallest size, as the expected message
    // states.
    const QString tooLong(35, u'W');
    inLabelDialog([](LabelDialog *dialog) { typeAndEnter(dialog, QStringLiteral("7160")); });
    f.labels.labelRecipients({recipient(QStringLiteral("N01")), recipient(tooLong)});

    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked().first().text,
             QStringLiteral("Ez a címke szövege a legkisebb (6 pontos) betűvel sem fér el a "
                            "címkén: „%1”.\n\rIgen: levágva nyomtatja, ami nem fér el; Nem: "
                            "kihagyja ezeket a címkéket; Mégse: nem nyomtat semmit.")
                 .arg(tooLong));
    // The question comes before the print dialog, which only a choice to print opens.
    QCOMPARE(f.dialogs.printDialogPageCounts().size(), printed.isEmpty() ? 0 : 1);
    if (printed.isEmpty()) {
        QVERIFY(!QFile::exists(f.pdf()));
        return;
    }
    QStringList names;
    // Only words starting with N or W are kept, which leaves out any other text on the page.
    for (const PdfWord &word : PdfReader::words(f.pdf())) {
        if (word.text.startsWith(u'N') || word.text.startsWith(u'W'))
            names.append(word.text);
    }
    QCOMPARE(names, printed);
}

void TestLabels::senderLabelsFillASheetByDefault()
{
    LabelFixture f;
    f.printToPdf();
    int offered = 0;
    inLabelDialog([&](LabelDialog *dialog) {
        auto *filter = dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"));
        QTest::keyClicks(filter, QStringLiteral("7160"));
        // Read before Enter, the default count is 21, one full 7160 sheet.
        offered = dialog->findChild<QSpinBox *>(QStringLiteral("labelCount"))->value();
        QTest::keyClick(filter, Qt::Key_Return);
    });
    f.labels.labelSender(
        LabelText::sender({QStringLiteral("Szabó Anna"), {}, QStringLiteral("1011 Budapest"), {}}));
    QCOMPARE(offered, 21);
    const QList<PdfWord> words = PdfReader::words(f.pdf());
    // Each sender label carries one "Szabó", so 21 words mean 21 labels.
    QCOMPARE(std::count_if(words.begin(), words.end(),
                           [](const PdfWord &word) { return word.text == "Szabó"; }),
             21);

    // Empty sender boxes make no labels.
    f.labels.labelSender(LabelText::sender({}));
    // The asked list grows across jobs, so the newest question is last.
    QCOMPARE(f.dialogs.asked().last().text,
             QStringLiteral("A feladó adatai üresek: előbb töltse ki a feladó mezőit."));
}

void TestLabels::theTestSheetUsesAndKeepsTheCorrection()
{
    LabelFixture f;
    f.printToPdf();
    bool stillOpen = false;
    inLabelDialog([&](LabelDialog *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("productFilter")),
                         QStringLiteral("7160"));
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("correctionRight"))->setValue(1.5);
        dialog->findChild<QDoubleSpinBox *>(QStringLiteral("correctionDown"))->setValue(-2);
        // The test sheet prints with the correction typed so far, and the dialog stays open for
        // the real job.
        dialog->findChild<QPushButton *>(QStringLiteral("testSheetButton"))->click();
        stillOpen = dialog->isVisible();
    });
    // The recipients' own labels never print here: the handler ends without accepting a product,
    // so only the test sheet reaches the PDF.
    f.labels.labelRecipients(recipients(1));
    // The dialog stays open for the labels themselves.
    QVERIFY(stillOpen);
    const LabelTemplate avery = LabelProducts::byPart(QStringLiteral("7160"));
    // The correction is stored for this template, right 1.5 mm and down -2 mm.
    QCOMPARE(f.memory().correction(avery), QPointF(1.5, -2));
    const QList<PdfWord> words = PdfReader::words(f.pdf());
    QCOMPARE(PdfReader::pages(f.pdf()).size(), 1);
    const PdfWord *first = PdfReader::find(words, QStringLiteral("1"));
    QVERIFY(first);
    // The test sheet's "1" must lie within a 4 mm square at the first label's corner moved by that
    // correction.
    const QPointF corner = avery.labels().first().topLeft() + QPointF(1.5, -2);
    QVERIFY(QRectF(corner, QSizeF(4, 4)).contains(first->box));
    // No recipient label reached the PDF.
    QVERIFY(!PdfReader::find(words, QStringLiteral("N01")));
}

void TestLabels::theWholeBookIsReadAsLongWork()
{
    LabelFixture f;
    const QString book = f.folder.filePath(QStringLiteral("cimz.dat"));
    // Each call rewrites the book with that many generated records.
    const auto writeBook = [&](int count) {
        QFile file(book);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const AddressRecord &record : recipients(count))
            file.write(record.toBytes());
    };
    // Whatever opens as a modal window is counted and closed.
    int opened = 0;
    // The zero-timer fires once the event loop turns, closing and counting whatever modal window
    // is open; it is armed before each command.
    const auto watchForDialogs = [&] {
        QTimer::singleShot(0, qApp, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ++opened;
                modal->close();
            }
        });
    };

    // "Mégse" while the book is read: no dialog, no message.
    writeBook(30);
    // Cancelled while the book is read, the job ends with neither a dialog nor a message.
    f.dialogs.cancelWorkAtStage(QStringLiteral("A címjegyzék beolvasása"));
    watchForDialogs();
    f.labels.labelWholeBook(book);
    // Lets the armed timer fire if no nested loop already ran it.
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);
    QVERIFY(f.dialogs.asked().isEmpty());

    // A book beyond a label job's limit is refused before any dialog, saying why.
    f.dialogs.clear();
    // One record over the 10000 limit the message names.
    writeBook(10001);
    watchForDialogs();
    f.labels.labelWholeBook(book);
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked().first().text,
             QStringLiteral("A címjegyzékben 10001 cím van; egy címkefeladatba legfeljebb 10000 "
                            "fér. Jelölje ki a címzetteket, és nyomtasson részletekben."));
    // The whole book is read (10001/10001) before the job is refused.
    QCOMPARE(f.dialogs.workStages(), QStringList{"A címjegyzék beolvasása: 10001/10001"});
}

void TestLabels::cancelWhileLayingOutPrintsNothing()
{
    LabelFixture f;
    f.printToPdf();
    // Cancelled during layout, before any print dialog opens.
    f.dialogs.cancelWorkAtStage(QStringLiteral("A címkék szövegének elrendezése"));
    bool stillOpen = false;
    inLabelDialog([&](LabelDialog *dialog) {
        typeAndEnter(dialog, QStringLiteral("7160"));
        stillOpen = dialog->isVisible();
    });
    f.labels.labelRecipients(recipients(5));
    // The label dialog stays open after the cancelled job.
    QVERIFY(stillOpen);
    QVERIFY(f.dialogs.printDialogPageCounts().isEmpty());
    QVERIFY(f.dialogs.asked().isEmpty());
    QVERIFY(!QFile::exists(f.pdf()));
    // No label was used, so the next free label is still 0.
    QCOMPARE(f.memory().firstLabel(LabelProducts::byPart(QStringLiteral("7160"))), 0);
}

void TestLabels::aBrokenTemplateFileIsSkippedAndCounted()
{
    QTemporaryDir folder;
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    // One file of usable templates from the test catalog, then a truncated file, a round-label
    // template and a file whose name does not match.
    write(QStringLiteral("good-templates.xml"), LabelProducts::xml());
    write(QStringLiteral("broken-templates.xml"),
          R"(<Glabels-templates><Template brand="X" part="1" size="A4"><Label-rectangle)");
    write(QStringLiteral("round-templates.xml"),
          R"(<Glabels-templates><Template brand="X" part="2" size="A4" _description="CD">
               <Label-cd id="0" radius="58.5mm" hole="20mm">
                 <Layout nx="1" ny="2" x0="46.5mm" y0="20mm" dx="0" dy="140mm"/>
               </Label-cd></Template></Glabels-templates>)");
    write(QStringLiteral("notes.txt"), "not a template file");
    const TemplateCatalog catalog = TemplateCatalog::read({folder.path()});
    // Only three products come through, and at least two files are counted as skipped.
    QCOMPARE(catalog.products.size(), 3);
    QCOMPARE_GE(catalog.skipped, 2);

    // A folder that holds no usable template is told, and no dialog opens.
    QTemporaryDir empty;
    ScriptedDialogs dialogs;
    // The empty folder serves both as the only template folder and as the home of the memory file.
    LabelCommands labels(dialogs, dialogs, dialogs, empty.filePath(QStringLiteral("m.ini")),
                         {empty.path()});
    labels.labelRecipients(recipients(1));
    QCOMPARE(dialogs.asked().size(), 1);
    // The single message names the glabels-data package to install.
    QVERIFY(dialogs.asked().first().text.contains(QStringLiteral("glabels-data")));
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestLabels)
#include "test_labels.moc"
