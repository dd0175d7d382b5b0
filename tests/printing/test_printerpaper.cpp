#include "app/printersetupdialog.h"
#include "printing/cupsfixture.h"
#include "printing/defaultprinterpaper.h"
#include "printing/queuepaper.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

// A print server that takes connections and never answers, as a hung one does.
class SilentServer {
public:
    explicit SilentServer(const QByteArray &path)
        : m_socket(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
        m_listening = bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0 &&
                      listen(m_socket, 8) == 0;
    }
    ~SilentServer() { close(); }
    SilentServer(const SilentServer &) = delete;
    SilentServer &operator=(const SilentServer &) = delete;

    bool isListening() const { return m_listening; }
    void close()
    {
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }

private:
    int m_socket;
    bool m_listening = false;
};

// A silent server named as the print system while it lives.
class SilentPrintSystem {
public:
    SilentPrintSystem()
        : m_path(QFile::encodeName(m_folder.filePath(QStringLiteral("silent.sock"))))
        , m_server(m_path)
        , m_previous(qgetenv("CUPS_SERVER"))
    {
        qputenv("CUPS_SERVER", m_path);
    }
    ~SilentPrintSystem() { qputenv("CUPS_SERVER", m_previous); }
    SilentPrintSystem(const SilentPrintSystem &) = delete;
    SilentPrintSystem &operator=(const SilentPrintSystem &) = delete;

    bool isListening() const { return m_server.isListening(); }
    // Ends every question still waiting for an answer.
    void close() { m_server.close(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_path;
    SilentServer m_server;
    QByteArray m_previous;
};

} // namespace

// What the print system says about a queue's papers, and how long the window may wait for it.
class TestPrinterPaper : public QObject {
    Q_OBJECT

private slots:
    void aSilentPrintServerHoldsTheCallerOnlyForThePatience();
    void theSetupWindowNeverWaitsForASilentServer();
    void aSilentPrintServerNeverHoldsTheProgramsEnd();
    void aQueuesPapersAreReadExactly_data();
    void aQueuesPapersAreReadExactly();
    void theDefaultQueueIsTheUsersOrElseTheFirst();
};

// Runs first, before this thread or the pool's have asked the private scheduler anything: the
// print system each thread asks is the one named when it first asks.
void TestPrinterPaper::aSilentPrintServerHoldsTheCallerOnlyForThePatience()
{
    SilentPrintSystem silent;
    QVERIFY(silent.isListening());

    DefaultPrinterPaper paper(std::chrono::milliseconds(200));
    QElapsedTimer held;
    held.start();
    QVERIFY(!paper.area().has_value());
    // Asked again while the first lookup still waits, it waits for that one, not a second.
    QVERIFY(!paper.area().has_value());
    qInfo("two calls held the caller for %lld ms", static_cast<long long>(held.elapsed()));
    QCOMPARE_LT(held.elapsed(), 5000);
    // The lookup ends when the server goes away.
    silent.close();
}

// The printers and their descriptions are asked for off the window's thread: the window opens,
// says what it waits for, and closes while the server stays silent.
void TestPrinterPaper::theSetupWindowNeverWaitsForASilentServer()
{
    SilentPrintSystem silent;
    QVERIFY(silent.isListening());

    const WorkDir dir;
    ScriptedDialogs dialogs;
    EnvelopePrinting printing(dialogs, dialogs, dialogs);
    QElapsedTimer held;
    held.start();
    {
        PrinterSetupDialog window(dialogs, printing, [](int type) {
            EnvelopePage page;
            page.envelopeType = type;
            return page;
        });
        window.show();
        QTest::qWait(300);
        QCOMPARE(window.findChild<QLabel *>("setupState")->text(),
                 QStringLiteral("A nyomtatók listája a nyomtatási rendszertől érkezik..."));
        QVERIFY(!window.findChild<QCheckBox *>("ownSetupBox")->isEnabled());
    }
    qInfo("the window was open and closed in %lld ms", static_cast<long long>(held.elapsed()));
    QCOMPARE_LT(held.elapsed(), 2000);
    silent.close();
}

// Quitting while the lookup of the default printer still waits for a silent server: the program
// leaves at once (the print system's own timeout is two minutes).
void TestPrinterPaper::aSilentPrintServerNeverHoldsTheProgramsEnd()
{
    SilentPrintSystem silent;
    QVERIFY(silent.isListening());
    QElapsedTimer held;
    held.start();
    {
        DefaultPrinterPaper paper(std::chrono::milliseconds(100));
        QVERIFY(!paper.area().has_value());
    }
    qInfo("asked and gone in %lld ms", static_cast<long long>(held.elapsed()));
    QCOMPARE_LT(held.elapsed(), 2000);
    silent.close();
}

void TestPrinterPaper::aQueuesPapersAreReadExactly_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QPageSize>("paper");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<bool>("clockwise");
    QTest::newRow("fractions of a point") << "tamrelo-subpoint" << QPageSize(QPageSize::A4)
                                          << QMarginsF(9.72, 17.64, 7.37, 12.48) << false;
    QTest::newRow("the other paper")
        << "tamrelo-subpoint" << QPageSize(QPageSize::Letter) << QMarginsF() << false;
    QTest::newRow("turned clockwise")
        << "tamrelo-turned" << QPageSize(QPageSize::A4) << QMarginsF(12, 18, 8, 20) << true;
    QTest::newRow("matched by size")
        << "tamrelo-margins" << QPageSize(QSizeF(595, 842), QPageSize::Point, "Mine")
        << QMarginsF(12, 18, 8, 20) << false;
}

void TestPrinterPaper::aQueuesPapersAreReadExactly()
{
    REQUIRE_PRIVATE_QUEUES();
    QFETCH(QString, queue);
    QFETCH(QPageSize, paper);
    QFETCH(QMarginsF, margins);
    QFETCH(bool, clockwise);
    const std::optional<QueuePaper> papers = QueuePaper::read(queue);
    QVERIFY(papers.has_value());
    const std::optional<PrintableArea> area = papers->area(paper);
    QVERIFY(area.has_value());
    // The PPD keeps them as single-precision numbers.
    const QMarginsF difference = area->uprightMargins - margins;
    for (const qreal side :
         {difference.left(), difference.top(), difference.right(), difference.bottom()})
        QCOMPARE_LT(std::abs(side), 0.0001);
    QCOMPARE(area->landscapeTurn, clockwise ? PrintableArea::LandscapeTurn::Clockwise
                                            : PrintableArea::LandscapeTurn::Anticlockwise);
    // A paper the printer does not list has no margins to tell.
    QVERIFY(!papers->area(QPageSize(QPageSize::A5)).has_value());
    QVERIFY(!QueuePaper::read(QStringLiteral("no-such-queue")).has_value());
}

void TestPrinterPaper::theDefaultQueueIsTheUsersOrElseTheFirst()
{
    REQUIRE_PRIVATE_QUEUES();
    QCOMPARE(QueuePaper::defaultQueue(), QStringLiteral("tamrelo-margins"));
    qputenv("PRINTER", "tamrelo-usletter");
    const auto restore = qScopeGuard([] { qunsetenv("PRINTER"); });
    QCOMPARE(QueuePaper::defaultQueue(), QStringLiteral("tamrelo-usletter"));
    const PrintableArea area = QueuePaper::read(QueuePaper::defaultQueue())->defaultArea();
    QCOMPARE(area.paper.id(), QPageSize::Letter);
    QCOMPARE(area.uprightMargins, QMarginsF(18, 36, 18, 36));
}

QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestPrinterPaper)
#include "test_printerpaper.moc"
