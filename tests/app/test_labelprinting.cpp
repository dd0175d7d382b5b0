#include "../printing/cupsfixture.h"
#include "app/previewcontent.h"
#include "labeltesting.h"

#include <QRadioButton>

using namespace LabelTesting;

// Label sheets as printers take them: the preview's marks, the paper and the printer's
// unprintable edge asked about, and jobs through the private CUPS queues.
class TestLabelPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary)); }
    void thePreviewMarksWhatWillNotPrint();
    void anotherPaperIsAskedAbout();
    void labelsReachTheQueueFromThePaperCorner();
    void labelSheetsGoOutOneSided();
};

void TestLabelPrinting::thePreviewMarksWhatWillNotPrint()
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

void TestLabelPrinting::anotherPaperIsAskedAbout()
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

void TestLabelPrinting::labelsReachTheQueueFromThePaperCorner()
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
        const PdfWord *name =
            PdfReader::find(words, QStringLiteral("N%1").arg(i + 1, 2, 10, QChar(u'0')));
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

void TestLabelPrinting::labelSheetsGoOutOneSided()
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

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestLabelPrinting)
#include "test_labelprinting.moc"
