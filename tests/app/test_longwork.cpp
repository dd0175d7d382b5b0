#include "app/qtlongwork.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QTimer>

using Ended = LongWork::Ended;

namespace {

// Counts the ticks of a timer on the window's thread while it lives.
class TickCounter {
public:
    TickCounter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ++m_ticks; });
        m_timer.start(10);
    }
    int ticks() const { return m_ticks; }

private:
    QTimer m_timer;
    int m_ticks = 0;
};

// Work of the given number of 20 ms steps, stopping early when cancelled.
std::function<void(WorkProgress &)> steps(int count)
{
    return [count](WorkProgress &progress) {
        progress.start(QStringLiteral("Lépések"), count, QStringLiteral("lépés"));
        for (int i = 1; i <= count && !progress.isCancelled(); ++i) {
            QThread::msleep(20);
            progress.advance(i);
        }
    };
}

} // namespace

// Long work off the window's thread: the window answers meanwhile, a second piece of work is
// refused, and "Mégse" in the progress window stops it.
class TestLongWork : public QObject {
    Q_OBJECT

private slots:
    void theWindowsThreadAnswersWhileWorkRuns();
    void aSecondPieceOfWorkIsRefused();
    void mégseStopsTheWork();
    void mégseAfterTheLastStepLeavesTheWorkDone();
    void commandsRefusedWhileWorkRunsSaySo_data();
    void commandsRefusedWhileWorkRunsSaySo();
    void anImportLeavesTheWindowAnswering();
};

void TestLongWork::theWindowsThreadAnswersWhileWorkRuns()
{
    QtLongWork work(nullptr, std::chrono::milliseconds(100));
    const TickCounter counter;
    QCOMPARE(work.run(QStringLiteral("Próba"), steps(30)), Ended::Finished);
    // 600 ms of work: a window's thread that waited blocked would have seen no tick.
    QCOMPARE_GT(counter.ticks(), 10);
}

void TestLongWork::aSecondPieceOfWorkIsRefused()
{
    QtLongWork work(nullptr, std::chrono::milliseconds(100));
    std::optional<Ended> second;
    bool secondRan = false;
    QTimer::singleShot(50, [&] {
        second = work.run(QStringLiteral("Második"), [&](WorkProgress &) { secondRan = true; });
    });
    QCOMPARE(work.run(QStringLiteral("Első"), steps(15)), Ended::Finished);
    QCOMPARE(second, Ended::Refused);
    QVERIFY(!secondRan);
    // Once the first has ended, the next one runs.
    QCOMPARE(work.run(QStringLiteral("Harmadik"), steps(1)), Ended::Finished);
}

void TestLongWork::mégseStopsTheWork()
{
    QWidget window;
    window.show();
    QtLongWork work(&window, std::chrono::milliseconds(50));
    QString shown;
    QString barName;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto *dialog = window.findChild<QProgressDialog *>();
        if (!dialog || !dialog->isVisible() || !dialog->labelText().contains(u'/'))
            return;
        shown = dialog->labelText();
        barName = dialog->findChild<QProgressBar *>()->accessibleName();
        press.stop();
        dialog->findChild<QAbstractButton *>()->click();
    });
    press.start(20);
    // 20 seconds of work unless stopped.
    QCOMPARE(work.run(QStringLiteral("Próba"), steps(1000)), Ended::Cancelled);
    QVERIFY2(shown.startsWith(QStringLiteral("Lépések\n")), qPrintable(shown));
    QVERIFY2(shown.endsWith(QStringLiteral(" / 1\u00a0000 lépés")), qPrintable(shown));
    // A screen reader names the bar too.
    QCOMPARE(barName, QStringLiteral("Haladás"));
}

// "Mégse" pressed while the work makes its change, past its last chance to stop: the change is
// made, and the work is reported done, not stopped.
void TestLongWork::mégseAfterTheLastStepLeavesTheWorkDone()
{
    QWidget window;
    window.show();
    QtLongWork work(&window, std::chrono::milliseconds(50));
    bool written = false;
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&] {
        auto *dialog = window.findChild<QProgressDialog *>();
        if (!dialog || !dialog->isVisible())
            return;
        press.stop();
        dialog->findChild<QAbstractButton *>()->click();
    });
    press.start(20);
    const Ended ended = work.run(QStringLiteral("Próba"), [&](WorkProgress &progress) {
        steps(2)(progress);
        if (progress.isCancelled())
            return;
        progress.start(QStringLiteral("A fájl írása"), 1, QStringLiteral("fájl"));
        QThread::msleep(400);
        written = true;
    });
    QVERIFY(written);
    QCOMPARE(ended, Ended::Finished);
}

void TestLongWork::commandsRefusedWhileWorkRunsSaySo_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("asksForAFile");
    QTest::newRow("import") << "importAction" << true;
    QTest::newRow("export") << "exportAction" << true;
    QTest::newRow("labels for the whole book") << "bookLabelsAction" << false;
    QTest::newRow("the address book check") << "checkAction" << false;
}

// Another command that needs long work, given while some runs, says why it does not start.
void TestLongWork::commandsRefusedWhileWorkRunsSaySo()
{
    QFETCH(QString, action);
    QFETCH(bool, asksForAFile);
    WorkDir dir({{"cimz.dat", addressRecordBytes({"Kiss Anna", {}, "Győr", {}, "9021"})}});
    ScriptedDialogs dialogs;
    QtLongWork work(nullptr, std::chrono::milliseconds(2000));
    MainWindow window(UserDialogs{dialogs, dialogs, dialogs, work});
    if (asksForAFile) {
        dialogs.answerFileDialog(FileChooser::ChosenFile{dir.path() + QStringLiteral("/cimek.csv"),
                                                         ExchangeFile::Format::Csv});
    }
    QTimer::singleShot(50, [&] { window.findChild<QAction *>(action)->trigger(); });
    QCOMPARE(work.run(QStringLiteral("Próba"), steps(10)), Ended::Finished);
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked()[0].text,
             QStringLiteral("Egy másik hosszú művelet még tart; ez akkor indítható, ha az véget "
                            "ért."));
    QVERIFY(!QFile::exists(dir.path() + QStringLiteral("/cimek.csv")));
}

// A CSV of 50,000 rows imported through the real progress window while a timer on the window's
// thread ticks.
void TestLongWork::anImportLeavesTheWindowAnswering()
{
    QByteArray csv = "név;helység;utca;irányítószám\r\n";
    for (int i = 0; i < 50000; ++i)
        csv += QByteArray("Címzett ") + QByteArray::number(i) + ";Győr;Fő utca 1.;9021\r\n";
    WorkDir dir({{"big.csv", csv}});
    ScriptedDialogs dialogs;
    QtLongWork work(nullptr, std::chrono::milliseconds(100));
    MainWindow window(UserDialogs{dialogs, dialogs, dialogs, work});
    dialogs.answerFileDialog(FileChooser::ChosenFile{dir.path() + QStringLiteral("/big.csv"),
                                                     ExchangeFile::Format::Csv});
    dialogs.answer({MessageBoxes::Answer::Yes, MessageBoxes::Answer::Ok});
    QElapsedTimer clock;
    clock.start();
    const TickCounter counter;
    window.findChild<QAction *>("importAction")->trigger();
    const qint64 elapsed = clock.elapsed();
    qInfo("import of 50,000 rows took %lld ms, the window's timer ticked %d times",
          static_cast<long long>(elapsed), counter.ticks());
    QCOMPARE(dialogs.asked().last().text, QStringLiteral("50000 cím került a címjegyzékbe."));
    // The questions are answered at once, so only the reading, comparing and planning left
    // room for ticks: a window's thread that did them itself would have had none.
    QCOMPARE_GT(counter.ticks(), 5);
}

QTEST_MAIN(TestLongWork)
#include "test_longwork.moc"
