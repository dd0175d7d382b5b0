#pragma once

#include <QString>

// A job the print system took but keeps waiting: its queue's printer is stopped, or the job is
// held in the queue. The envelopes print only when someone starts the printer or releases it.
struct HeldJob {
    enum class Reason { PrinterStopped, JobHeld };

    QString queue;
    int jobId = 0;
    Reason reason = Reason::PrinterStopped;
    // The printer's own word on why it stopped, when it gives one.
    QString printerMessage;
};
