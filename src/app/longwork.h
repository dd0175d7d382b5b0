#pragma once

#include "work/workprogress.h"

#include <QString>
#include <functional>

// Runs work that grows with the address book or the job off the window's thread: the window stays
// drawn and answers, nothing else can be started meanwhile, and work that lasts more than a
// moment shows its progress with a "Mégse" button. The real program shows a progress window;
// tests answer from a script.
class LongWork {
public:
    enum class Ended {
        Finished,
        // The user pressed "Mégse"; the work stopped at its next step.
        Cancelled,
        // Other long work was running; this one did not start.
        Refused,
    };

    virtual ~LongWork() = default;

    // Runs work, which reports its stages and steps and stops when told; gives back how it ended.
    virtual Ended run(const QString &title, const std::function<void(WorkProgress &)> &work) = 0;
};
