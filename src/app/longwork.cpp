/*
 * Turns the outcome of run() into a yes or no, telling the user only when other work refused the
 * start; a cancel is silent.
 */
#include "app/longwork.h"

#include "app/messageboxes.h"

bool LongWork::runToEnd(const QString &title, const std::function<void(WorkProgress &)> &work,
                        MessageBoxes &messages)
{
    switch (run(title, work)) {
    case Ended::Finished:
        return true;
    case Ended::Refused:
        messages.error(QStringLiteral("Egy másik hosszú művelet még tart; ez akkor indítható, "
                                      "ha az véget ért."));
        return false;
    case Ended::Cancelled:
        return false;
    }
    return false;
}
