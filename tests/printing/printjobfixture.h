#pragma once

#include "support/pdfreader.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>

// What the print-job and preview tests share: a window ready to print, and the job's question.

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
inline void verifyThreeEnvelopePages(const QString &pdfPath)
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

inline QString question(int count)
{
    return QStringLiteral("Akarsz még további borítékot nyomtatni? \n\r\n\rEddigi kijelölve: %1 "
                          "db. boríték")
        .arg(count);
}

// What the print dialog does when the job is ended with "Nem".
enum class PrintDialog { NotShown, PrintsPdf, Cancelled, PrintsIntoMissingFolder };

// Runs act inside the application's own event loop, the way a menu click or the window's close
// button arrives in the running program, where a request to quit really ends the loop.
inline void runInMainLoop(const std::function<void()> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        act();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(); });
    });
    QApplication::exec();
}
