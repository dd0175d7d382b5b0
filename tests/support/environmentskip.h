#pragma once

#include <QApplication>
#include <QTest>

// Cases that cannot run on this machine (no private CUPS scheduler, no root to mount a small
// tmpfs) skip, and their test program then ends with ctest's skip code, so that the summary
// says "skipped" rather than "passed". A failure still fails.
namespace EnvironmentSkip {

inline constexpr int exitCode = 77;

// Remembers that a case was skipped for want of something on the machine.
void note();
// The exit code of a test program whose run had the given number of failures.
int exitCodeAfter(int failures);

} // namespace EnvironmentSkip

#define SKIP_FOR_ENVIRONMENT(reason)                                                               \
    do {                                                                                           \
        EnvironmentSkip::note();                                                                   \
        QSKIP(reason);                                                                             \
    } while (false)

// QTEST_MAIN, ending with the skip code when a case was skipped for want of its environment.
#define QTEST_MAIN_WITH_ENVIRONMENT_SKIPS(TestObject)                                              \
    int main(int argc, char *argv[])                                                               \
    {                                                                                              \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return EnvironmentSkip::exitCodeAfter(QTest::qExec(&test, argc, argv));                    \
    }
