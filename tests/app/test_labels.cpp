#include "../labels/labelproducts.h"
#include "../printing/cupsfixture.h"
#include "app/labelcommands.h"
#include "app/labeldialog.h"
#include "app/labelsheetpicture.h"
#include "app/previewcontent.h"
#include "support/pdfreader.h"
#include "support/scripteddialogs.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr double tolerance = 0.2;

AddressRecord recipient(const QString &name)
{
    return AddressRecord::fromTexts({name, QStringLiteral("második sor"), QStringLiteral("Győr"),
                                     QStringLiteral("Fő utca 1."), QStringLiteral("9021")});
}

QList<AddressRecord> recipients(int count)
{
    QList<AddressRecord> records;
    for (int i = 1; i <= count; ++i)
        records.append(recipient(QStringLiteral("N%1").arg(i, 2, 10, QChar(u'0'))));
    return records;
}

// Label commands over a folder holding the three test products, remembering into a file of its
// own, answered from a script.
struct LabelFixture {
    LabelFixture()
    {
        QFile templates(folder.filePath(QStringLiteral("test-templates.xml")));
        templates.open(QIODevice::WriteOnly);
        templates.write(LabelProducts::xml());
    }
    QString pdf() const { return folder.filePath(QStringLiteral("labels.pdf")); }
    // The next print dialog prints into the PDF file.
    void printToPdf()
    {
        dialogs.answerPrintDialog([this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return true;
        });
    }
    LabelMemory memory() const { return LabelMemory(folder.filePath(QStringLiteral("m.ini"))); }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    LabelCommands labels{
        dialogs, dialogs, dialogs, folder.filePath(QStringLiteral("m.ini")), {folder.path()}};
};

// When the label dialog opens next, does what the user does in it, then closes it if it is
// still open.
void inLabelDialog(const std::function<void(LabelDialog *)> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        auto *dialog = qobject_cast<LabelDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

void typeAndEnter(LabelDialog *dialog, const QString &filter)
{
    auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"));
    QCOMPARE(dialog->focusWidget(), box);
    QTest::keyClicks(box, filter);
    QTest::keyClick(box, Qt::Key_Return);
}

const PdfWord *find(const QList<PdfWord> &words, const QString &text)
{
    for (const PdfWord &word : words) {
        if (word.text == text)
            return &word;
    }
    return nullptr;
}

// The first words of each label's first line on the PDF's first page, label by label.
QStringList firstLines(const QString &pdf)
{
    return PdfReader::lines(PdfReader::words(pdf), 1);
}

} // namespace

// The label commands from the dialog to the printed sheets.
class TestLabels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
        QStandardPaths::setTestModeEnabled(true);
    }
    void theMenuLabelsTheSelectionTheBookAndTheSender();
    void theFilterNarrowsAndEnterPrintsOnTheFirstMatch();
    void theNextJobStartsAfterTheLastLabelUsed();
    void aClickOnTheSheetPicksTheFirstFreeLabel();
    void aNameTooLongIsNamedBeforePrinting_data();
    void aNameTooLongIsNamedBeforePrinting();
    void senderLabelsFillASheetByDefault();
    void theTestSheetUsesAndKeepsTheCorrection();
    void theWholeBookIsReadAsLongWork();
    void cancelWhileLayingOutPrintsNothing();
    void thePreviewMarksWhatWillNotPrint();
    void anotherPaperIsAskedAbout();
    void aBrokenTemplateFileIsSkippedAndCounted();
    void labelsReachTheQueueFromThePaperCorner();
    void labelSheetsGoOutOneSided();
};

void TestLabels::theMenuLabelsTheSelectionTheBookAndTheSender()
{
    if (TemplateCatalog::read(TemplateCatalog::folders()).products.isEmpty())
        SKIP_FOR_ENVIRONMENT("the glabels-data package is not installed");
    QFile::remove(LabelMemory::defaultPath());
    const QList<AddressRecord::Texts> book{{"Varga Éva", "", "Eger", "Dobó tér 1.", "3300"},
                                           {"Kiss Péter", "Minta Kft.", "Győr", "Fő u. 2.", "9021"},
                                           {"Ábel Anna", "", "Pécs", "Király utca 3.", "7621"}};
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
    QCOMPARE(labelWith("bookLabelsAction").first(),
             QStringLiteral("Ábel Anna Kiss Péter Varga Éva"));
    f.setTexts(senderBoxNames, {"Szabó Anna", "", "1011 Budapest", "Kiss utca 2."});
    QCOMPARE(labelWith("senderLabelsAction").first(),
             QStringLiteral("Szabó Anna Szabó Anna Szabó Anna"));
    QVERIFY(f.dialogs.asked().isEmpty());
}

void TestLabels::theFilterNarrowsAndEnterPrintsOnTheFirstMatch()
{
    LabelFixture f;
    f.printToPdf();
    QString shownFirst;
    inLabelDialog([&](LabelDialog *dialog) {
        QCOMPARE(dialog->shownProducts().size(), 3);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("productFilter")),
                         QStringLiteral("avery 38,1"));
        QCOMPARE(dialog->shownProducts().size(), 1);
        dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"))->clear();
        typeAndEnter(dialog, QStringLiteral("AVERY"));
        shownFirst = dialog->shownProducts().first().part;
        QVERIFY(!dialog->isVisible());
    });
    f.labels.labelRecipients(recipients(3));
    QCOMPARE(f.dialogs.printDialogPageCounts(), QList<int>{1});
    QCOMPARE(f.dialogs.workStages(),
             (QStringList{"A címkék szövegének elrendezése: 3/3", "Az oldalak megrajzolása: 1/1"}));
    // The first product listed under "avery" got the labels.
    const LabelTemplate chosen = LabelProducts::byPart(shownFirst);
    const QList<PdfWord> words = PdfReader::words(f.pdf());
    const QPointF corner =
        chosen.labels()[2].topLeft() + QPointF(chosen.textMargin(), chosen.textMargin());
    QCOMPARE_LE(std::abs(find(words, QStringLiteral("N03"))->box.left() - corner.x()), tolerance);
    QCOMPARE_LE(std::abs(find(words, QStringLiteral("N03"))->box.top() - corner.y()), tolerance);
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
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(picture, Qt::Key_Right);
        QTest::keyClick(filter, Qt::Key_Return);
    });
    f.labels.labelRecipients(recipients(3));
    const LabelTemplate zweckform = LabelProducts::byPart(QStringLiteral("3475"));
    QList<PdfWord> words = PdfReader::words(f.pdf());
    const qreal margin = zweckform.textMargin();
    QCOMPARE_LE(std::abs(find(words, QStringLiteral("N01"))->box.top() -
                         zweckform.labels()[4].top() - margin),
                tolerance);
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
    QCOMPARE(offered, 7);
    words = PdfReader::words(f.pdf());
    QCOMPARE_LE(std::abs(find(words, QStringLiteral("Második"))->box.left() -
                         zweckform.labels()[7].left() - margin),
                tolerance);
    QCOMPARE(f.memory().firstLabel(zweckform), 8);
}

void TestLabels::aClickOnTheSheetPicksTheFirstFreeLabel()
{
    LabelSheetPicture picture;
    picture.resize(212, 299);
    const LabelTemplate zweckform = LabelProducts::byPart(QStringLiteral("3475"));
    picture.setProduct(zweckform);
    QList<int> picked;
    connect(&picture, &LabelSheetPicture::firstLabelChanged, this,
            [&](int label) { picked.append(label); });
    // The sheet fills the picture at about a pixel per millimetre: the middle of the fifth
    // label, then the paper's margin above the first row, which is no label.
    QTest::mouseClick(&picture, Qt::LeftButton, {}, zweckform.labels()[4].center().toPoint());
    QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(105, 2));
    QCOMPARE(picked, QList<int>{4});
    QCOMPARE(picture.firstLabel(), 4);
    QCOMPARE(picture.accessibleName(), QStringLiteral("Kezdés a(z) 5. címkénél"));
}

void TestLabels::aNameTooLongIsNamedBeforePrinting_data()
{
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
        offered = dialog->findChild<QSpinBox *>(QStringLiteral("labelCount"))->value();
        QTest::keyClick(filter, Qt::Key_Return);
    });
    f.labels.labelSender(
        LabelText::sender({QStringLiteral("Szabó Anna"), {}, QStringLiteral("1011 Budapest"), {}}));
    QCOMPARE(offered, 21);
    const QList<PdfWord> words = PdfReader::words(f.pdf());
    QCOMPARE(std::count_if(words.begin(), words.end(),
                           [](const PdfWord &word) { return word.text == "Szabó"; }),
             21);

    // Empty sender boxes make no labels.
    f.labels.labelSender(LabelText::sender({}));
    QCOMPARE(f.dialogs.asked().last().text,
             QStringLiteral("A feladó adatai üresek: előbb töltse ki a feladó mezőit."));
}

void TestLabels::thePreviewMarksWhatWillNotPrint()
{
    // The second label's text is too long; on a printer with a 12 pt left margin, the first
    // label's falls into it. Both labels are framed red, the third is not.
    const LabelTemplate zweckform = LabelProducts::byPart(QStringLiteral("3475"));
    QList<LabelText> texts{LabelText::recipient({"N01", {}, "Győr", {}, {}}),
                           LabelText::recipient({QString(35, u'W'), {}, "Győr", {}, {}}),
                           LabelText::recipient({"N03", {}, "Győr", {}, {}})};
    const LabelSheets sheets({zweckform, 3, {}, texts});
    const PrintableArea area{QPageSize(QPageSize::A4), QMarginsF(12, 0, 0, 0), {}};
    const PreviewContent content = PreviewContent::labels(sheets, area);
    QCOMPARE(content.sheets.size(), 1);
    QVERIFY(content.sheets.first().marked);
    constexpr qreal pixelsPerMm = 4;
    const QImage picture = content.sheets.first().render(pixelsPerMm);
    const auto framedRed = [&](int label) {
        // The frame's left edge, half way down the label.
        const QRectF rect = zweckform.labels()[label];
        const QPoint at((rect.left() + 0.1) * pixelsPerMm, rect.center().y() * pixelsPerMm);
        const QColor colour = picture.pixelColor(at);
        return colour.red() > 180 && colour.green() < 100 && colour.blue() < 100;
    };
    QVERIFY(framedRed(3));
    QVERIFY(framedRed(4));
    QVERIFY(!framedRed(5));

    const LabelSheets fitting({zweckform, 4, {}, {texts[2]}});
    QVERIFY(!PreviewContent::labels(fitting, PrintableArea{}).sheets.first().marked);
}

void TestLabels::anotherPaperIsAskedAbout()
{
    // Letter chosen in the print dialog for an A4 sheet: asked, and "Igen" prints on Letter.
    LabelFixture f;
    f.dialogs.answerPrintDialog([&f](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f.pdf());
        printer.setPageSize(QPageSize(QPageSize::Letter));
        return true;
    });
    f.dialogs.answer({MessageBoxes::Answer::Yes});
    inLabelDialog([](LabelDialog *dialog) { typeAndEnter(dialog, QStringLiteral("7160")); });
    f.labels.labelRecipients(recipients(2));
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked().first().text,
             QStringLiteral("A(z) Avery 7160 címkeív A4 méretű, a nyomtatás papírja Letter / ANSI "
                            "A.\n\rMégis nyomtatja? (Nem: vissza a nyomtatási ablakhoz.)"));
    QVERIFY(QFile::exists(f.pdf()));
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
        dialog->findChild<QPushButton *>(QStringLiteral("testSheetButton"))->click();
        stillOpen = dialog->isVisible();
    });
    f.labels.labelRecipients(recipients(1));
    // The dialog stays open for the labels themselves.
    QVERIFY(stillOpen);
    const LabelTemplate avery = LabelProducts::byPart(QStringLiteral("7160"));
    QCOMPARE(f.memory().correction(avery), QPointF(1.5, -2));
    const QList<PdfWord> words = PdfReader::words(f.pdf());
    QCOMPARE(PdfReader::pages(f.pdf()).size(), 1);
    const PdfWord *first = find(words, QStringLiteral("1"));
    QVERIFY(first);
    const QPointF corner = avery.labels().first().topLeft() + QPointF(1.5, -2);
    QVERIFY(QRectF(corner, QSizeF(4, 4)).contains(first->box));
    QVERIFY(!find(words, QStringLiteral("N01")));
}

void TestLabels::theWholeBookIsReadAsLongWork()
{
    LabelFixture f;
    const QString book = f.folder.filePath(QStringLiteral("cimz.dat"));
    const auto writeBook = [&](int count) {
        QFile file(book);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (const AddressRecord &record : recipients(count))
            file.write(record.toBytes());
    };
    // Whatever opens as a modal window is counted and closed.
    int opened = 0;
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
    f.dialogs.cancelWorkAtStage(QStringLiteral("A címjegyzék beolvasása"));
    watchForDialogs();
    f.labels.labelWholeBook(book);
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);
    QVERIFY(f.dialogs.asked().isEmpty());

    // A book beyond a label job's limit is refused before any dialog, saying why.
    f.dialogs.clear();
    writeBook(10001);
    watchForDialogs();
    f.labels.labelWholeBook(book);
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked().first().text,
             QStringLiteral("A címjegyzékben 10001 cím van; egy címkefeladatba legfeljebb 10000 "
                            "fér. Jelölje ki a címzetteket, és nyomtasson részletekben."));
    QCOMPARE(f.dialogs.workStages(), QStringList{"A címjegyzék beolvasása: 10001/10001"});
}

void TestLabels::cancelWhileLayingOutPrintsNothing()
{
    LabelFixture f;
    f.printToPdf();
    f.dialogs.cancelWorkAtStage(QStringLiteral("A címkék szövegének elrendezése"));
    bool stillOpen = false;
    inLabelDialog([&](LabelDialog *dialog) {
        typeAndEnter(dialog, QStringLiteral("7160"));
        stillOpen = dialog->isVisible();
    });
    f.labels.labelRecipients(recipients(5));
    QVERIFY(stillOpen);
    QVERIFY(f.dialogs.printDialogPageCounts().isEmpty());
    QVERIFY(f.dialogs.asked().isEmpty());
    QVERIFY(!QFile::exists(f.pdf()));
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
    QCOMPARE(catalog.products.size(), 3);
    QCOMPARE_GE(catalog.skipped, 2);

    // A folder that holds no usable template is told, and no dialog opens.
    QTemporaryDir empty;
    ScriptedDialogs dialogs;
    LabelCommands labels(dialogs, dialogs, dialogs, empty.filePath(QStringLiteral("m.ini")),
                         {empty.path()});
    labels.labelRecipients(recipients(1));
    QCOMPARE(dialogs.asked().size(), 1);
    QVERIFY(dialogs.asked().first().text.contains(QStringLiteral("glabels-data")));
}

void TestLabels::labelsReachTheQueueFromThePaperCorner()
{
    REQUIRE_PRIVATE_QUEUES();
    // The queue's printer leaves 12 pt on the left and 18 at the top: the labels still count
    // from the paper's corner.
    LabelFixture f;
    f.dialogs.answerPrintDialog([](QPrinter &printer) {
        printer.setPrinterName(QStringLiteral("tamrelo-margins"));
        return printer.isValid();
    });
    QFile::remove(printedFile(QStringLiteral("tamrelo-margins")));
    inLabelDialog([](LabelDialog *dialog) { typeAndEnter(dialog, QStringLiteral("7160")); });
    f.labels.labelRecipients(recipients(21));
    QVERIFY(f.dialogs.asked().isEmpty());
    const QString pdf = printedFile(QStringLiteral("tamrelo-margins"));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf), 20000);
    const QList<PdfWord> words = PdfReader::words(pdf);
    const LabelTemplate avery = LabelProducts::byPart(QStringLiteral("7160"));
    const QList<QRectF> labels = avery.labels();
    for (int i = 0; i < labels.size(); ++i) {
        const PdfWord *name = find(words, QStringLiteral("N%1").arg(i + 1, 2, 10, QChar(u'0')));
        QVERIFY(name);
        QCOMPARE_LE(std::abs(name->box.left() - labels[i].left() - avery.textMargin()), tolerance);
        QCOMPARE_LE(std::abs(name->box.top() - labels[i].top() - avery.textMargin()), tolerance);
    }

    // Zweckform 3475's left column lies in that printer's margin: named before printing, and
    // "Nem" goes back to the print dialog.
    f.dialogs.answerPrintDialog([](QPrinter &printer) {
        printer.setPrinterName(QStringLiteral("tamrelo-margins"));
        return printer.isValid();
    });
    f.dialogs.answer({MessageBoxes::Answer::No});
    const int jobsBefore = receivedJobs(QStringLiteral("tamrelo-margins"));
    inLabelDialog([](LabelDialog *dialog) { typeAndEnter(dialog, QStringLiteral("3475")); });
    f.labels.labelRecipients(recipients(4));
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked().first().text,
             QStringLiteral("2 címke szövege kilóg a(z) „tamrelo-margins” nyomtató nyomtatható "
                            "területéről: „N01”, „N04”.\n\rMégis nyomtatja? (Nem: vissza a "
                            "nyomtatási ablakhoz.)"));
    QCOMPARE(f.dialogs.printDialogPageCounts().size(), 3);
    QCOMPARE(receivedJobs(QStringLiteral("tamrelo-margins")), jobsBefore);
}

void TestLabels::labelSheetsGoOutOneSided()
{
    REQUIRE_PRIVATE_QUEUES();
    // A label sheet has one printable side: even two-sided picked in the real print dialog on a
    // queue that prints both sides, the job asks for one.
    const QString queue = QStringLiteral("tamrelo-twosided");
    LabelFixture f;
    QtPrintDialogs printDialogs;
    LabelCommands labels(f.dialogs, printDialogs, f.dialogs,
                         f.folder.filePath(QStringLiteral("m.ini")), {f.folder.path()});
    QFile::remove(printedFile(queue));
    inLabelDialog([queue](LabelDialog *dialog) {
        inNextPrintDialog(queue, [](QPrintDialog *print) {
            print->findChild<QRadioButton *>(QStringLiteral("duplexLong"))->click();
        });
        typeAndEnter(dialog, QStringLiteral("7160"));
    });
    labels.labelRecipients(recipients(30));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(printedFile(queue)), 30000);
    const QStringList options =
        QString::fromUtf8(WorkDir::readFile(printedFile(queue) + ".options")).split(u' ');
    QVERIFY2(options.contains(QStringLiteral("sides=one-sided")), qPrintable(options.join(u' ')));
    QCOMPARE(PdfReader::pages(printedFile(queue)).size(), 2);
    // The queue names the job for what it is.
    QVERIFY(run(QStringLiteral("pdfinfo"), {printedFile(queue)})
                .contains(QStringLiteral("Title:           Címkék\n")));
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestLabels)
#include "test_labels.moc"
