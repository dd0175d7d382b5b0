#include "support/environmentskip.h"
#include "support/pdfreader.h"
#include "support/windowfixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>

using Answer = UserDialogs::Answer;

namespace {

const QString queue = QStringLiteral("tamrelotest");

QString cupsDir()
{
    return qEnvironmentVariable("TAMRELO_CUPS_DIR");
}

// The jobs the queue has received, finished or not.
int receivedJobs()
{
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {"-W", "all", "-o", queue});
    lpstat.waitForFinished(10000);
    return static_cast<int>(lpstat.readAllStandardOutput().count('\n'));
}

QStringList pageLog()
{
    QFile log(cupsDir() + QStringLiteral("/log/page_log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList printedFiles()
{
    return QDir(cupsDir() + QStringLiteral("/out")).entryList({"*.pdf"}, QDir::Files, QDir::Time);
}

struct Fixture : WindowFixture {
    Fixture()
        : WindowFixture({{"tamrelo.dat", QByteArray::fromHex("0a000a003c006400")}})
    {
        box("Text1")->setText(QStringLiteral("Szabó Anna"));
        box("Text6")->setText(QStringLiteral("Kovács János"));
    }
};

} // namespace

// Print jobs through a real CUPS queue whose cups-pdf backend writes each job to a PDF file.
class TestCupsPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void threeEnvelopesReachTheQueueAsOneJob();
    void cancelledJobsSendNothing();
};

void TestCupsPrint::initTestCase()
{
    if (!QFile::exists(cupsDir() + QStringLiteral("/cupsd.pid"))) {
        if (qEnvironmentVariableIsSet("TAMRELO_REQUIRE_CUPS"))
            QFAIL("the private CUPS queue is not running");
        SKIP_FOR_ENVIRONMENT("no private CUPS queue: start it with tests/printing/cups-queue.sh");
    }
}

void TestCupsPrint::threeEnvelopesReachTheQueueAsOneJob()
{
    Fixture f;
    const int jobsBefore = receivedJobs();
    const qsizetype pageLogBefore = pageLog().size();
    const qsizetype filesBefore = printedFiles().size();

    f.print(Answer::Yes);
    f.print(Answer::Yes);
    f.dialogs.answerPrintDialog([](QPrinter &printer) {
        printer.setPrinterName(queue);
        return printer.isValid();
    });
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 3);

    QCOMPARE(receivedJobs(), jobsBefore + 1);
    QTRY_COMPARE_WITH_TIMEOUT(pageLog().size(), pageLogBefore + 1, 60000);
    QVERIFY2(pageLog().last().contains(QStringLiteral(" total 3 ")), qPrintable(pageLog().last()));
    QTRY_COMPARE_WITH_TIMEOUT(printedFiles().size(), filesBefore + 1, 30000);
    const QString printed = cupsDir() + QStringLiteral("/out/") + printedFiles().first();
    QTRY_COMPARE_WITH_TIMEOUT(PdfReader::pages(printed).size(), 3, 10000);
}

void TestCupsPrint::cancelledJobsSendNothing()
{
    Fixture f;
    const int jobsBefore = receivedJobs();
    f.print(Answer::Yes);
    f.print(Answer::Cancel);
    f.print(Answer::Yes);
    f.dialogs.answerPrintDialog([](QPrinter &printer) {
        printer.setPrinterName(queue);
        return false;
    });
    f.print(Answer::No);
    QCOMPARE(f.dialogs.asked().size(), 4);
    QCOMPARE(f.dialogs.printDialogCopyCounts().size(), 1);
    QCOMPARE(receivedJobs(), jobsBefore);
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestCupsPrint)
#include "test_cupsprint.moc"
