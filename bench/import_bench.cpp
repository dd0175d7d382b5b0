/*
 * Times LegacyImport::run on a generated legacy cim.dat in a temporary current directory.
 */
#include "import/legacyimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Appends a legacy file of the given number of records to an empty address book.
void legacyImport(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QByteArray legacy;
    for (int i = 0; i < state.range(0); ++i) {
        // Fixed-width fields padded to 40, 40, 30 and 30 bytes, then the postcode and CRLF;
        // leftJustified does not cut, so each name stays whole.
        const QByteArray line =
            QByteArray("Kov\xe1\x63s J\xe1nos ").append(QByteArray::number(i)).leftJustified(40) +
            QByteArray(40, ' ') + QByteArray("Gy\xf5r").leftJustified(30) +
            QByteArray("F\xf5 utca 1.").leftJustified(30) + "9021";
        legacy += line + "\r\n";
    }
    QFile file(QStringLiteral("cim.dat"));
    if (file.open(QIODevice::WriteOnly))
        file.write(legacy);
    file.close();

    for (auto _ : state) {
        state.PauseTiming();
        // Removed untimed, so each run appends every record to an empty book, as the count check
        // below expects.
        QFile::remove(QStringLiteral("cimz.dat"));
        state.ResumeTiming();
        const LegacyImport::Result result = LegacyImport::run();
        if (result.error || result.appended != state.range(0))
            state.SkipWithError("the import did not finish");
    }
    QDir::setCurrent(previous);
}

} // namespace

BENCHMARK(legacyImport)->Arg(100000)->Unit(benchmark::kMillisecond);
