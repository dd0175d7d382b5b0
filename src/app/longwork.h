#pragma once

#include "work/workprogress.h"

#include <QString>
#include <functional>

class MessageBoxes;

// Runs work that grows with the address book or the job off the window's thread: the window stays
// drawn and answers, nothing else can be started meanwhile, and work that lasts more than a
// moment shows its progress with a "Mégse" button. The real program shows a progress window;
// tests answer from a script.
class LongWork {
public:
    enum class Ended {
        Finished,
        // The user pressed "Mégse" and the work stopped at its next step, before it changed
        // anything. "Mégse" pressed after the work's last step leaves it Finished.
        Cancelled,
        // Other long work was running; this one did not start.
        Refused,
    };

    virtual ~LongWork() = default;

    // Runs work, which reports its stages and steps and stops when told; gives back how it ended.
    virtual Ended run(const QString &title, const std::function<void(WorkProgress &)> &work) = 0;

    // Runs work and tells the user when other work keeps it from starting; true when it ran to
    // its end.
    bool runToEnd(const QString &title, const std::function<void(WorkProgress &)> &work,
                  MessageBoxes &messages);
};
