#pragma once

#include "app/qtprintdialogs.h"
#include "support/environmentskip.h"
#include "support/testbytes.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>

// What the tests through the private CUPS scheduler share (see tests/printing/cups-queue.sh):
// where its queues keep what their printers received, and a window ready to print.

inline QString cupsDir()
{
    return qEnvironmentVariable("TAMRELO_CUPS_DIR");
}

// The PDF the queue's printer received last.
inline QString printedFile(const QString &queue)
{
    return cupsDir() + QStringLiteral("/out/") + queue + QStringLiteral(".pdf");
}

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The jobs the queue has received, finished or not.
inline int receivedJobs(const QString &queue)
{
    return static_cast<int>(run(QStringLiteral("lpstat"), {"-W", "all", "-o", queue}).count('\n'));
}

// Skips the test program, or fails it where the queues are required, when the scheduler is not
// running.
#define REQUIRE_PRIVATE_QUEUES()                                                                   \
    do {                                                                                           \
        if (!QFile::exists(cupsDir() + QStringLiteral("/cupsd.pid"))) {                            \
            if (qEnvironmentVariableIsSet("TAMRELO_REQUIRE_CUPS"))                                 \
                QFAIL("the private CUPS queue is not running");                                    \
            SKIP_FOR_ENVIRONMENT(                                                                  \
                "no private CUPS queue: start it with tests/printing/cups-queue.sh");              \
        }                                                                                          \
    } while (false)

// A window whose three envelope types have their own offsets, showing a sender and a recipient.
struct CupsFixture : WindowFixture {
    CupsFixture()
        : WindowFixture({{"tamrelo.dat", TestBytes::littleEndian(
                                             {10, 20, 30, 40, 12, 25, 45, 90, 8, 15, 40, 100})}})
    {
        box("Text1")->setText(QStringLiteral("Szabó Anna"));
        box("Text6")->setText(QStringLiteral("Kovács János"));
    }
    // The next print dialog chooses the queue and answers OK.
    void chooseInPrintDialog(const QString &queue)
    {
        dialogs.answerPrintDialog([queue](QPrinter &printer) {
            printer.setPrinterName(queue);
            return printer.isValid();
        });
    }
    // Ends the job with "Nem" and OK in the print dialog on the queue.
    void printTo(const QString &queue)
    {
        chooseInPrintDialog(queue);
        print(MessageBoxes::Answer::No);
    }
};

// A window whose print dialog is Qt's own, over a fresh folder holding the given files; every
// other question is answered from the script.
struct RealPrintDialogWindow {
    explicit RealPrintDialogWindow(const WorkDir::Files &files = {})
        : dir(files)
    {
        box("Text1")->setText(QStringLiteral("Szabó Anna"));
    }
    QLineEdit *box(const char *name) const { return window.findChild<QLineEdit *>(name); }

    WorkDir dir;
    ScriptedDialogs dialogs;
    QtPrintDialogs printDialogs;
    MainWindow window{UserDialogs{dialogs, dialogs, printDialogs, dialogs}};
};

// When the print dialog opens next, the user picks the queue from its list, does the rest with
// choose and presses OK.
inline void inNextPrintDialog(const QString &queue,
                              const std::function<void(QPrintDialog *)> &choose = {})
{
    QTimer::singleShot(0, qApp, [queue, choose] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->findText(queue));
        QCoreApplication::processEvents();
        if (choose)
            choose(dialog);
        dialog->accept();
    });
}
