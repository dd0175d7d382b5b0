#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>

namespace {

struct Start {
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// Runs the probe beside the benchmark in an empty folder, as a first start would meet it.
Start startProbe(const QString &which)
{
    const QTemporaryDir dir;
    QProcess probe;
    probe.setWorkingDirectory(dir.path());
    QElapsedTimer timer;
    timer.start();
    probe.start(QCoreApplication::applicationDirPath() + QStringLiteral("/tamrelo_startup_probe"),
                {which});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0)
        return {};
    const double elapsed = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return {elapsed, probe.readAllStandardOutput().trimmed().toDouble() / 1024};
}

// The program's start beside a bare Qt window's, empty and with one line of text, in turns so
// that all three meet the same machine. The time shown is the program's; the ratios compare it
// with each bare window.
void startUpAgainstBareWindow(benchmark::State &state)
{
    const QStringList probes{QStringLiteral("empty"), QStringLiteral("text"),
                             QStringLiteral("program")};
    std::array<double, 3> total{};
    std::array<double, 3> peak{};
    for (auto _ : state) {
        for (std::size_t i = 0; i < total.size(); ++i) {
            const Start start = startProbe(probes[static_cast<qsizetype>(i)]);
            if (start.milliseconds == 0) {
                state.SkipWithError("the start-up probe did not run");
                return;
            }
            total[i] += start.milliseconds;
            peak[i] = start.peakMegabytes;
            if (probes[static_cast<qsizetype>(i)] == QStringLiteral("program"))
                state.SetIterationTime(start.milliseconds / 1000);
        }
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["empty_ms"] = total[0] / iterations;
    state.counters["text_ms"] = total[1] / iterations;
    state.counters["program_ms"] = total[2] / iterations;
    state.counters["ratio_to_empty"] = total[2] / total[0];
    state.counters["ratio_to_text"] = total[2] / total[1];
    state.counters["text_peak_MB"] = peak[1];
    state.counters["program_peak_MB"] = peak[2];
}

} // namespace

BENCHMARK(startUpAgainstBareWindow)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);
