#include "support/pdfreader.h"
#include "support/testbytes.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using Answer = MessageBoxes::Answer;

namespace {

// A window with offsets for every type, showing a sender and a recipient.
struct Fixture : WindowFixture {
    Fixture()
        : WindowFixture({{"tamrelo.dat", QByteArray::fromHex("0a000a003c006400").repeated(3)}})
    {
        box("Text1")->setText(QStringLiteral("Szabó Anna"));
        box("Text6")->setText(QStringLiteral("Kovács János"));
        box("Text8")->setText(QStringLiteral("győr"));
    }
    QPushButton *printButton() const { return button("cmd_nyomtat"); }
    // Two envelopes wait in the job, the second of type 2, and the boxes name a third recipient.
    void keepTwoEnvelopesWaiting()
    {
        print(MessageBoxes::Answer::Yes);
        box("Text6")->setText(QStringLiteral("Kiss Péter"));
        option(1)->click();
        print(MessageBoxes::Answer::Yes);
        box("Text6")->setText(QStringLiteral("Nagy Éva"));
    }
    int envelopesInJob() const { return window.printJob().envelopeCount(); }

    QString pdfPath = dir.path() + QStringLiteral("/job.pdf");
};

// The PDF of the job keepTwoEnvelopesWaiting started, ended with the third envelope.
void verifyThreeEnvelopePages(const QString &pdfPath)
{
    const QList<PdfPage> pages = PdfReader::pages(pdfPath);
    QCOMPARE(pages.size(), 3);
    QCOMPARE_LT(pages[0].sizeMm.width(), pages[0].sizeMm.height());
    QCOMPARE_GT(pages[1].sizeMm.width(), pages[1].sizeMm.height());
    QCOMPARE_GT(pages[2].sizeMm.width(), pages[2].sizeMm.height());
    const QList<PdfWord> words = PdfReader::words(pdfPath);
    QCOMPARE(PdfReader::lines(words, 1), (QStringList{"Szabó Anna", "Kovács János", "GYŐR"}));
    QCOMPARE(PdfReader::lines(words, 2).value(1), QStringLiteral("Kiss Péter"));
    QCOMPARE(PdfReader::lines(words, 3).value(1), QStringLiteral("Nagy Éva"));
}

QString question(int count)
{
    return QStringLiteral("Akarsz még további borítékot nyomtatni? \n\r\n\rEddigi kijelölve: %1 "
                          "db. boríték")
        .arg(count);
}

// What the print dialog does when the job is ended with "Nem".
enum class PrintDialog { NotShown, PrintsPdf, Cancelled, PrintsIntoMissingFolder };

// Runs act inside the application's own event loop, the way a menu click or the window's close
// button arrives in the running program, where a request to quit really ends the loop.
void runInMainLoop(const std::function<void()> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        act();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
    });
    QApplication::exec();
}

} // namespace

// Print jobs from the print button to a real PDF file: the question after each envelope, the
// print dialog at the end, and what Cancel, errors and leaving the program do to the job.
class TestPrintJob : public QObject {
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void yesYesNoPrintsOneJobOfThreePages();
    void jobEnds_data();
    void jobEnds();
    void tooltipNamesTheLastRecipient();
    void leavingTheProgram_data();
    void leavingTheProgram();
    void previewShowsTheWaitingAndTheCurrentEnvelope_data();
    void previewShowsTheWaitingAndTheCurrentEnvelope();
    void closingThePreviewChangesNothing();
    void printingFromThePreviewEndsTheJob();
    void aCancelledPrintDialogFromThePreviewKeepsTheJob();
    void thePreviewShortcutWorksInATextBox();
    void linesOutsideThePrintableArea_data();
    void linesOutsideThePrintableArea();
};

void TestPrintJob::refusals_data()
{
    QTest::addColumn<bool>("noType");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("message");
    QTest::newRow("no envelope type") << true << "Szabó"
                                      << "Kovács"
                                      << " Nincs kijelölve boríték típus!";
    QTest::newRow("sender of spaces") << false << "   "
                                      << "Kovács"
                                      << "Nincs feladó vagy címzett...";
    QTest::newRow("no recipient") << false << "Szabó"
                                  << ""
                                  << "Nincs feladó vagy címzett...";
}

void TestPrintJob::refusals()
{
    QFETCH(bool, noType);
    QFETCH(QString, sender);
    QFETCH(QString, recipient);
    QFETCH(QString, message);
    Fixture f;
    if (noType) {
        f.option(0)->setAutoExclusive(false);
        f.option(0)->setChecked(false);
    }
    f.box("Text1")->setText(sender);
    f.box("Text6")->setText(recipient);
    f.printButton()->click();
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, message);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(f.dialogs.asked()[0].buttons, MessageBoxes::Buttons::Ok);
    QCOMPARE(f.envelopesInJob(), 0);
}

void TestPrintJob::yesYesNoPrintsOneJobOfThreePages()
{
    Fixture f;
    f.keepTwoEnvelopesWaiting();
    f.printDialogWritesPdf(f.pdfPath);
    f.print(Answer::No);

    QCOMPARE(f.dialogs.asked().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.dialogs.asked()[i].text, question(i + 1));
        QCOMPARE(f.dialogs.asked()[i].title, QStringLiteral(" Boríték nyomtatás "));
        QCOMPARE(f.dialogs.asked()[i].buttons, MessageBoxes::Buttons::YesNoCancel);
        QCOMPARE(f.dialogs.asked()[i].icon, MessageBoxes::Icon::Question);
    }
    QCOMPARE(f.dialogs.printDialogCopyCounts(), QList<int>{1});
    QCOMPARE(f.envelopesInJob(), 0);
    verifyThreeEnvelopePages(f.pdfPath);
}

void TestPrintJob::jobEnds_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<PrintDialog>("printDialog");
    QTest::addColumn<int>("pagesPrinted");
    QTest::addColumn<bool>("errorShown");
    QTest::newRow("No, then OK in the print dialog prints the job")
        << QList<Answer>{Answer::Yes, Answer::No} << PrintDialog::PrintsPdf << 2 << false;
    QTest::newRow("Cancel at the question discards every envelope")
        << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Cancel} << PrintDialog::NotShown << 0
        << false;
    QTest::newRow("Cancel in the print dialog discards without a message")
        << QList<Answer>{Answer::Yes, Answer::No} << PrintDialog::Cancelled << 0 << false;
    QTest::newRow("a printer that cannot start is reported and the job discarded")
        << QList<Answer>{Answer::No} << PrintDialog::PrintsIntoMissingFolder << 0 << true;
}

void TestPrintJob::jobEnds()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(PrintDialog, printDialog);
    QFETCH(int, pagesPrinted);
    QFETCH(bool, errorShown);
    Fixture f;
    switch (printDialog) {
    case PrintDialog::NotShown:
        break;
    case PrintDialog::PrintsPdf:
        f.printDialogWritesPdf(f.pdfPath);
        break;
    case PrintDialog::Cancelled:
        f.dialogs.answerPrintDialog([](QPrinter &) { return false; });
        break;
    case PrintDialog::PrintsIntoMissingFolder:
        f.printDialogWritesPdf(f.dir.path() + QStringLiteral("/missing/folder/job.pdf"));
        break;
    }
    for (const Answer answer : answers)
        f.print(answer);

    QCOMPARE(f.envelopesInJob(), 0);
    QCOMPARE(f.dialogs.printDialogCopyCounts().size(),
             printDialog == PrintDialog::NotShown ? 0 : 1);
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), pagesPrinted);
    QCOMPARE(f.dialogs.asked().size(), answers.size() + (errorShown ? 1 : 0));
    if (errorShown) {
        const ScriptedDialogs::Message &error = f.dialogs.asked().last();
        QCOMPARE(error.title, QStringLiteral("!  H I B A  ! "));
        QCOMPARE(error.buttons, MessageBoxes::Buttons::Ok);
        QVERIFY(error.text.endsWith(QStringLiteral("\r\nHibakód száma : 482")));
    }

    // Whatever ended the job, the next envelope starts a new one of its own.
    const QString nextPdf = f.dir.path() + QStringLiteral("/next.pdf");
    f.printDialogWritesPdf(nextPdf);
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().last().text, question(1));
    QCOMPARE(PdfReader::pages(nextPdf).size(), 1);
}

void TestPrintJob::tooltipNamesTheLastRecipient()
{
    Fixture f;
    f.show();
    QTest::mouseMove(f.printButton());
    QCOMPARE(f.printButton()->toolTip(), QString());

    f.box("Text6")->setText(QStringLiteral("Kovács János") + QString(23, u' '));
    f.print(Answer::Yes);
    f.box("Text6")->setText(QStringLiteral("Nagy Éva"));
    QTest::mouseMove(f.printButton(), QPoint(5, 5));
    QTest::mouseMove(f.printButton(), QPoint(6, 6));
    QCOMPARE(f.printButton()->toolTip(), QStringLiteral("Kovács János") + QString(23, u' '));

    // Cancel names nobody new.
    f.print(Answer::Cancel);
    QCOMPARE(f.printButton()->toolTip(), QStringLiteral("Kovács János") + QString(23, u' '));
}

void TestPrintJob::leavingTheProgram_data()
{
    QTest::addColumn<bool>("throughMenu");
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("leaves");
    QTest::addColumn<int>("pagesPrinted");
    QTest::newRow("menu, Yes, then Cancel keeps the window and the job")
        << true << 2 << QList<Answer>{Answer::Yes, Answer::Cancel} << false << 0;
    QTest::newRow("menu, Yes, then No leaves and discards the job")
        << true << 2 << QList<Answer>{Answer::Yes, Answer::No} << true << 0;
    QTest::newRow("menu, Yes, then Yes prints the waiting envelopes")
        << true << 2 << QList<Answer>{Answer::Yes, Answer::Yes} << true << 2;
    QTest::newRow("menu, No stays") << true << 2 << QList<Answer>{Answer::No} << false << 0;
    QTest::newRow("menu, Yes with no job leaves at once")
        << true << 0 << QList<Answer>{Answer::Yes} << true << 0;
    QTest::newRow("close button, Cancel keeps the window and the job")
        << false << 2 << QList<Answer>{Answer::Cancel} << false << 0;
    QTest::newRow("close button, No leaves and discards the job")
        << false << 2 << QList<Answer>{Answer::No} << true << 0;
    QTest::newRow("close button, Yes prints the waiting envelopes")
        << false << 2 << QList<Answer>{Answer::Yes} << true << 2;
    QTest::newRow("close button with no job asks nothing")
        << false << 0 << QList<Answer>{} << true << 0;
}

void TestPrintJob::leavingTheProgram()
{
    QFETCH(bool, throughMenu);
    QFETCH(int, waiting);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, leaves);
    QFETCH(int, pagesPrinted);
    Fixture f;
    f.show();
    for (int i = 0; i < waiting; ++i)
        f.print(Answer::Yes);
    f.dialogs.clear();
    f.printDialogWritesPdf(f.pdfPath);
    f.dialogs.answer(answers);

    runInMainLoop([&] {
        if (throughMenu)
            f.exitItem()->trigger();
        else
            f.window.windowHandle()->close();
    });

    QCOMPARE(f.dialogs.asked().size(), answers.size());
    const QList<ScriptedDialogs::Message> asked = f.dialogs.asked();
    const qsizetype waitingQuestions = std::count_if(asked.begin(), asked.end(), [](const auto &m) {
        return m.text.contains(QStringLiteral("vár nyomtatásra"));
    });
    QCOMPARE(waitingQuestions,
             qsizetype(waiting > 0 && (!throughMenu || answers.first() == Answer::Yes)));
    if (waitingQuestions > 0)
        QVERIFY(asked.last().text.contains(QStringLiteral("%1 db. boríték").arg(waiting)));
    QCOMPARE(f.window.isVisible(), !leaves);
    QCOMPARE(f.envelopesInJob(), leaves ? 0 : waiting);
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), pagesPrinted);
}

void TestPrintJob::previewShowsTheWaitingAndTheCurrentEnvelope_data()
{
    QTest::addColumn<int>("waiting");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<int>("previewed");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("no job: the current envelope") << 0 << "Kiss Péter" << 1 << QString();
    QTest::newRow("the waiting envelopes, then the current one")
        << 2 << "Kiss Péter" << 3 << QString();
    QTest::newRow("no recipient: only the waiting envelopes") << 2 << "  " << 2 << QString();
    QTest::newRow("no recipient, none waiting: the print button's refusal")
        << 0 << "" << 0 << "Nincs feladó vagy címzett...";
}

void TestPrintJob::previewShowsTheWaitingAndTheCurrentEnvelope()
{
    QFETCH(int, waiting);
    QFETCH(QString, recipient);
    QFETCH(int, previewed);
    QFETCH(QString, refusal);
    Fixture f;
    for (int i = 0; i < waiting; ++i) {
        f.box("Text6")->setText(QStringLiteral("Várakozó %1").arg(i + 1));
        f.print(Answer::Yes);
    }
    const QList<EnvelopePage> jobPages = f.window.printJob().pages();
    f.dialogs.clear();
    f.box("Text6")->setText(recipient);
    f.window.findChild<QAction *>("previewAction")->trigger();

    if (!refusal.isEmpty()) {
        QVERIFY(f.dialogs.previews().isEmpty());
        QCOMPARE(f.dialogs.asked().size(), 1);
        QCOMPARE(f.dialogs.asked()[0].text, refusal);
        QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
        return;
    }
    QVERIFY(f.dialogs.asked().isEmpty());
    QCOMPARE(f.dialogs.previews().size(), 1);
    const QList<EnvelopePage> pages = f.dialogs.previews()[0];
    QCOMPARE(pages.size(), previewed);
    QCOMPARE(pages.first(waiting), jobPages);
    if (previewed > waiting) {
        // The current envelope is the one the print button would add now.
        f.print(Answer::Yes);
        QCOMPARE(pages.last(), f.window.printJob().pages().last());
    }
}

void TestPrintJob::closingThePreviewChangesNothing()
{
    Fixture f;
    f.print(Answer::Yes);
    f.print(Answer::Yes);
    const QString tooltip = f.printButton()->toolTip();
    f.box("Text6")->setText(QStringLiteral("Nagy Éva"));
    f.dialogs.answerPreview(false);
    f.window.findChild<QAction *>("previewAction")->trigger();
    QCOMPARE(f.dialogs.previews().size(), 1);
    QCOMPARE(f.envelopesInJob(), 2);
    QVERIFY(f.dialogs.printDialogCopyCounts().isEmpty());
    QCOMPARE(f.printButton()->toolTip(), tooltip);
    QCOMPARE(f.box("Text6")->text(), QStringLiteral("Nagy Éva"));
}

void TestPrintJob::printingFromThePreviewEndsTheJob()
{
    Fixture f;
    f.keepTwoEnvelopesWaiting();
    f.dialogs.answerPreview(true);
    f.printDialogWritesPdf(f.pdfPath);
    f.window.findChild<QAction *>("previewAction")->trigger();

    QCOMPARE(f.dialogs.printDialogCopyCounts(), QList<int>{1});
    QCOMPARE(f.envelopesInJob(), 0);
    QCOMPARE(f.printButton()->toolTip(), QStringLiteral("Nagy Éva"));
    verifyThreeEnvelopePages(f.pdfPath);

    // The count starts again from 1.
    f.print(Answer::Cancel);
    QCOMPARE(f.dialogs.asked().last().text, question(1));
}

void TestPrintJob::aCancelledPrintDialogFromThePreviewKeepsTheJob()
{
    Fixture f;
    f.print(Answer::Yes);
    f.dialogs.answerPreview(true);
    f.dialogs.answerPrintDialog([](QPrinter &) { return false; });
    f.window.findChild<QAction *>("previewAction")->trigger();
    QCOMPARE(f.dialogs.printDialogCopyCounts().size(), 1);
    QCOMPARE(f.envelopesInJob(), 1);
    QVERIFY(!QFile::exists(f.pdfPath));
}

void TestPrintJob::thePreviewShortcutWorksInATextBox()
{
    Fixture f;
    f.show();
    // The preview's shortcut works while a text box has the focus.
    f.box("Text6")->setFocus();
    QTest::keyClick(f.box("Text6"), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.dialogs.previews().size(), 1);
    QCOMPARE(f.box("Text6")->text(), QStringLiteral("Kovács János"));
}

void TestPrintJob::linesOutsideThePrintableArea_data()
{
    QTest::addColumn<int>("envelopeType");
    QTest::addColumn<QByteArray>("offsets");
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("warning");
    // An A4 printer that leaves 12 pt on every side: 199.5 x 288.6 mm upright.
    const QByteArray inside = TestBytes::littleEndian({10, 10, 60, 100});
    QTest::newRow("inside: no question") << 1 << inside << "Fő utca 1." << QString();
    QTest::newRow("recipient block below the bottom edge")
        << 1 << TestBytes::littleEndian({10, 10, 270, 100}) << "Fő utca 1."
        << "Ezek a sorok kilógnak a nyomtatható területről: „GYŐR”, „Fő utca 1.”, „9021”.";
    QTest::newRow("long street past the cheque envelope's right edge")
        << 3 << TestBytes::littleEndian({0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 60, 210})
        << "Hosszú Hajnalka utca 112/B, III. emelet 14."
        << "A(z) „Hosszú Hajnalka utca 112/B, III. emelet 14.” sor kilóg a nyomtatható területről.";
    QTest::newRow("negative offset")
        << 1 << TestBytes::littleEndian({-5, 10, 60, 100}) << "Fő utca 1."
        << "A(z) „Szabó Anna” sor kilóg a nyomtatható területről.";
}

void TestPrintJob::linesOutsideThePrintableArea()
{
    QFETCH(int, envelopeType);
    QFETCH(QByteArray, offsets);
    QFETCH(QString, street);
    QFETCH(QString, warning);
    for (const Answer answer : {Answer::Yes, Answer::No}) {
        WindowFixture f({{"tamrelo.dat", offsets}});
        f.dialogs.setDefaultPrintableArea(
            {QPageSize(QPageSize::A4), QMarginsF(12, 12, 12, 12), {}});
        f.option(envelopeType - 1)->click();
        f.box("Text1")->setText(QStringLiteral("Szabó Anna"));
        f.setTexts(recipientBoxNames, {"Kovács János", "", "Győr", street, "9021"});
        f.dialogs.answer({answer, Answer::Yes});
        f.button("cmd_nyomtat")->click();

        if (warning.isEmpty()) {
            QCOMPARE(f.dialogs.asked().size(), 1);
            QCOMPARE(f.dialogs.asked()[0].text, question(1));
            break;
        }
        const ScriptedDialogs::Message &asked = f.dialogs.asked().first();
        QCOMPARE(asked.text, warning + "\n\rMégis nyomtatja a borítékot?");
        QCOMPARE(asked.title, QStringLiteral(" Boríték nyomtatás "));
        QCOMPARE(asked.buttons, MessageBoxes::Buttons::YesNo);
        QCOMPARE(asked.icon, MessageBoxes::Icon::Question);
        // Yes prints anyway: the job question follows; No adds nothing.
        QCOMPARE(f.dialogs.asked().size(), answer == Answer::Yes ? 2 : 1);
        QCOMPARE(f.window.printJob().envelopeCount(), answer == Answer::Yes ? 1 : 0);
    }
}

QTEST_MAIN(TestPrintJob)
#include "test_printjob.moc"
