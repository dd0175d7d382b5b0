#include "pdfwords.h"
#include "scripteddialogs.h"
#include "tamrelo.h"
#include "workdir.h"

#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Answer = UserDialogs::Answer;

namespace {

// A window in a fresh folder with offsets for every type, showing a sender and a recipient.
struct Fixture {
    Fixture()
    {
        const QByteArray offsets = QByteArray::fromHex("0a000a003c006400"
                                                       "0a000a003c006400"
                                                       "0a000a003c006400");
        WorkDir::writeFile(QStringLiteral("tamrelo.dat"), offsets);
        window.findChild<QRadioButton *>("Option1_0")->click();
        box("Text1")->setText(QStringLiteral("Szabó Anna"));
        box("Text6")->setText(QStringLiteral("Kovács János"));
        box("Text8")->setText(QStringLiteral("győr"));
    }

    QLineEdit *box(const char *name) { return window.findChild<QLineEdit *>(name); }
    QPushButton *printButton() { return window.findChild<QPushButton *>("cmd_nyomtat"); }
    void print(Answer answer)
    {
        dialogs.answer({answer});
        printButton()->click();
    }
    // The print dialog's answer: OK, printing into pdfPath.
    void printDialogWritesPdf()
    {
        dialogs.answerPrintDialog([this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
            return true;
        });
    }

    WorkDir dir;
    ScriptedDialogs dialogs;
    tamrelo window{dialogs};
    QString pdfPath = dir.path() + QStringLiteral("/job.pdf");
};

QString question(int count)
{
    return QStringLiteral("Akarsz még további borítékot nyomtatni? \n\r\n\rEddigi kijelölve: %1 "
                          "db. boríték")
        .arg(count);
}

} // namespace

// Print jobs from the print button to a real PDF file: the question after each envelope, the
// print dialog at the end, and what Cancel, errors and closing the window do to the job.
class TestPrintJob : public QObject {
    Q_OBJECT

private slots:
    void refusals_data();
    void refusals();
    void yesYesNoPrintsOneJobOfThreePages();
    void cancelAtTheQuestionDiscardsTheJob();
    void cancelInThePrintDialogDiscardsWithoutMessage();
    void printerFailureIsReported();
    void tooltipNamesTheLastRecipient();
    void closingWithAnOpenJob_data();
    void closingWithAnOpenJob();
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
        auto *option = f.window.findChild<QRadioButton *>("Option1_0");
        option->setAutoExclusive(false);
        option->setChecked(false);
    }
    f.box("Text1")->setText(sender);
    f.box("Text6")->setText(recipient);
    f.printButton()->click();
    QCOMPARE(f.dialogs.asked().size(), 1);
    QCOMPARE(f.dialogs.asked()[0].text, message);
    QCOMPARE(f.dialogs.asked()[0].title, QStringLiteral("! H I B A ! "));
    QCOMPARE(f.dialogs.asked()[0].buttons, UserDialogs::Buttons::Ok);
    QCOMPARE(f.window.printedCount(), 0);
}

void TestPrintJob::yesYesNoPrintsOneJobOfThreePages()
{
    Fixture f;
    f.print(Answer::Yes);
    f.box("Text6")->setText(QStringLiteral("Kiss Péter"));
    f.window.findChild<QRadioButton *>("Option1_1")->click();
    f.print(Answer::Yes);
    f.box("Text6")->setText(QStringLiteral("Nagy Éva"));
    f.printDialogWritesPdf();
    f.print(Answer::No);

    QCOMPARE(f.dialogs.asked().size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.dialogs.asked()[i].text, question(i + 1));
        QCOMPARE(f.dialogs.asked()[i].title, QStringLiteral(" Boríték nyomtatás "));
        QCOMPARE(f.dialogs.asked()[i].buttons, UserDialogs::Buttons::YesNoCancel);
        QCOMPARE(f.dialogs.asked()[i].icon, UserDialogs::Icon::Question);
    }
    QCOMPARE(f.dialogs.printDialogCopyCounts(), QList<int>{1});
    QCOMPARE(f.window.printedCount(), 0);

    const QList<PdfPage> pages = PdfReader::pages(f.pdfPath);
    QCOMPARE(pages.size(), 3);
    QCOMPARE_LT(pages[0].sizeMm.width(), pages[0].sizeMm.height());
    QCOMPARE_GT(pages[1].sizeMm.width(), pages[1].sizeMm.height());
    QCOMPARE_GT(pages[2].sizeMm.width(), pages[2].sizeMm.height());
    const QList<PdfWord> words = PdfReader::words(f.pdfPath);
    QCOMPARE(PdfReader::lines(words, 1), (QStringList{"Szabó Anna", "Kovács János", "GYŐR"}));
    QCOMPARE(PdfReader::lines(words, 2).value(1), QStringLiteral("Kiss Péter"));
    QCOMPARE(PdfReader::lines(words, 3).value(1), QStringLiteral("Nagy Éva"));
}

void TestPrintJob::cancelAtTheQuestionDiscardsTheJob()
{
    Fixture f;
    f.print(Answer::Yes);
    f.print(Answer::Yes);
    f.print(Answer::Cancel);
    QCOMPARE(f.window.printedCount(), 0);
    QVERIFY(f.dialogs.printDialogCopyCounts().isEmpty());

    f.printDialogWritesPdf();
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().last().text, question(1));
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), 1);
}

void TestPrintJob::cancelInThePrintDialogDiscardsWithoutMessage()
{
    Fixture f;
    f.print(Answer::Yes);
    f.dialogs.answerPrintDialog([](QPrinter &) { return false; });
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 2);
    QCOMPARE(f.window.printedCount(), 0);
    QVERIFY(!QFile::exists(f.pdfPath));

    // The next envelope starts a new job.
    f.printDialogWritesPdf();
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().last().text, question(1));
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), 1);
}

void TestPrintJob::printerFailureIsReported()
{
    Fixture f;
    f.dialogs.answerPrintDialog([&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(f.dir.path() + QStringLiteral("/missing/folder/job.pdf"));
        return true;
    });
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 2);
    const ScriptedDialogs::Message &error = f.dialogs.asked()[1];
    QCOMPARE(error.title, QStringLiteral("!  H I B A  ! "));
    QCOMPARE(error.buttons, UserDialogs::Buttons::Ok);
    QVERIFY(error.text.endsWith(QStringLiteral("\r\nHibakód száma : 482")));
    QCOMPARE(f.window.printedCount(), 0);

    // The failed job is gone: the next one starts from 1 and prints one page.
    f.printDialogWritesPdf();
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().last().text, question(1));
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), 1);
}

void TestPrintJob::tooltipNamesTheLastRecipient()
{
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QTest::mouseMove(f.printButton());
    QCOMPARE(f.printButton()->toolTip(), QString());

    f.box("Text6")->setText(QStringLiteral("Kovács János") + QString(23, u' '));
    f.print(Answer::Yes);
    QTest::mouseMove(f.printButton(), QPoint(5, 5));
    QTest::mouseMove(f.printButton(), QPoint(6, 6));
    QCOMPARE(f.printButton()->toolTip(), QStringLiteral("Kovács János") + QString(23, u' '));
}

void TestPrintJob::closingWithAnOpenJob_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("pages");
    QTest::newRow("Yes prints the waiting envelopes") << Answer::Yes << true << 2;
    QTest::newRow("No discards them") << Answer::No << true << 0;
    QTest::newRow("Cancel keeps the program open") << Answer::Cancel << false << 0;
}

void TestPrintJob::closingWithAnOpenJob()
{
    QFETCH(Answer, answer);
    QFETCH(bool, closes);
    QFETCH(int, pages);
    Fixture f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.print(Answer::Yes);
    f.print(Answer::Yes);
    f.printDialogWritesPdf();
    f.dialogs.answer({answer});
    QCOMPARE(f.window.close(), closes);
    QCOMPARE(f.dialogs.asked().size(), 3);
    QVERIFY(f.dialogs.asked()[2].text.contains(QStringLiteral("2 db. boríték")));
    QCOMPARE(PdfReader::pages(f.pdfPath).size(), pages);
}

QTEST_MAIN(TestPrintJob)
#include "test_printjob.moc"
