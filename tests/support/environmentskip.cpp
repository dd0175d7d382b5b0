/*
 * Remembers whether any case skipped for its environment and turns that into the program's exit
 * code.
 */
#include "support/environmentskip.h"

namespace EnvironmentSkip {

namespace {
bool skipped = false;
}

void note()
{
    skipped = true;
}

int exitCodeAfter(int failures)
{
    return failures == 0 && skipped ? exitCode : failures;
}

} // namespace EnvironmentSkip
