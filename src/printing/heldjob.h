#pragma once

#include <QList>
#include <QString>

// A job the print system took but keeps waiting: its queue's printer is stopped, or the job is
// held in the queue. The envelopes print only when someone starts the printer or releases it.
struct HeldJob {
    enum class Reason { PrinterStopped, JobHeld };

    QString queue;
    // The jobs of the program's one print job: more than one where its envelopes go on different
    // papers or trays.
    QList<int> jobIds;
    Reason reason = Reason::PrinterStopped;
    // The printer's own word on why it stopped, when it gives one.
    QString printerMessage;
};
