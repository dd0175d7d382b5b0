#pragma once

#include "app/printhandover.h"
#include "printing/envelopepage.h"
#include "printing/feedplan.h"
#include "printing/printablearea.h"
#include "printing/printeroutput.h"
#include "printing/printjob.h"
#include "printing/printpage.h"

#include <functional>
#include <optional>

class LongWork;
class MessageBoxes;
class PrintDialogs;
class QPrinter;

// Printing envelopes, from the first envelope of a job to the printer: the job question after
// each envelope, the print dialog that ends the job, the preview, the plain-paper test sheet, and
// the offer to print the envelopes still waiting when the program ends. It owns the print job,
// and keeps it whenever the envelopes did not reach the printer. Drawing and sending a job run
// as long work, which the user can stop before anything leaves the program.
class EnvelopePrinting {
public:
    EnvelopePrinting(MessageBoxes &messages, PrintDialogs &printDialogs, LongWork &work);

    const PrintJob &job() const { return m_job; }

    // What became of an envelope the print button gave.
    enum class Outcome {
        // The user declined to print lines that would fall outside the printable area.
        NotAdded,
        // Added; the job stays open for more ("Igen").
        Waiting,
        // Added, and the job went to the print dialog ("Nem").
        JobEnded,
        // The whole job was thrown away ("Mégse").
        JobDiscarded,
    };
    // Warns of lines that would fall outside the printable area, adds the envelope to the job and
    // asks whether to print more.
    Outcome add(const EnvelopePage &envelope);
    // Asks once whether to print the envelopes (one per selected recipient), then does as add()
    // for all of them at once: one warning for all, all added or none, one question after the
    // last. NotAdded when the user declines.
    Outcome addBatch(const QList<EnvelopePage> &envelopes);

    // Shows the waiting envelopes followed by the current one, if there is one. Printing from the
    // preview ends the job with the previewed pages, as "Nem" and OK would; closing it changes
    // nothing. True when the current envelope was printed.
    bool preview(const std::optional<EnvelopePage> &current);

    // Prints the envelopes waiting in the job through the print dialog; its Cancel keeps them.
    void printWaitingEnvelopes();

    // Prints the test sheet of the envelope's type and offsets as a job of its own: on the printer
    // chosen in the print dialog as its setup feeds the envelope, or with rulers from the
    // printable area's corner where it has none.
    void printTestSheet(const EnvelopePage &envelope);

    enum class SetupTest { PlainPaper, Calibration };
    // Prints a test of the setups (those being edited, not yet stored) for the envelope's type:
    // the print dialog opens on the queue with the setup's paper. True when the page went to the
    // printer fed by a setup.
    bool printSetupTest(const EnvelopePage &envelope, const QString &queue,
                        const PrinterSetups &setups, SetupTest test);

    // Offers to print the envelopes waiting in an open job; false when the program should not
    // end: the user cancels, or the envelopes did not reach the printer.
    bool offerWaitingEnvelopes();

private:
    // How the envelopes would go to the printer the print dialog offers first, under its setups;
    // nothing while the print system has not answered.
    std::optional<FeedPlan> defaultPrinterPlan(const QList<EnvelopePage> &envelopes);
    // Ends the job through the print dialog, keeping it unless it reached the printer.
    PrintHandOver::Printed submit();
    // The print dialog, then the check of every chosen page against the printer and paper chosen
    // (back to the dialog when the user says so), then the printer.
    PrintHandOver::Printed print(const QList<EnvelopePage> &envelopes);
    Outcome addAll(const QList<EnvelopePage> &envelopes);
    // Names the lines that fall off, each envelope's as linesOutside gives them, and asks.
    bool
    acceptLinesOutside(const QList<EnvelopePage> &envelopes,
                       const std::function<QList<PrintedLine>(qsizetype envelope)> &linesOutside,
                       const QString &offWhat, const QString &question);
    // How the envelopes go to the printer chosen in the print dialog under its setups (the
    // stored ones unless given); nothing when the user goes back to the dialog rather than print
    // without the setups.
    std::optional<FeedPlan> feedPlan(const QList<EnvelopePage> &envelopes, const QPrinter &printer,
                                     const std::optional<PrinterSetups> &setups = {});
    // Asks about setups that no longer fit the printer and about what the dialog chose otherwise;
    // false when the user goes back to the dialog.
    bool acceptSetupNotes(const FeedPlan &plan);
    // The lines of the envelope that fall off under the plan and that the user has not yet
    // agreed to print on its printer and paper.
    QList<PrintedLine> linesNotYetAccepted(const FeedPlan &plan, qsizetype envelope) const;

    MessageBoxes &m_messages;
    PrintDialogs &m_printDialogs;
    PrintHandOver m_handOver;
    PrintJob m_job;
    // A line of an envelope that the user agreed to print although it falls off, with the
    // printer and paper it was shown for: not asked about again for them.
    struct AcceptedLine {
        QString queue;
        QString paperKey;
        QMarginsF margins;
        EnvelopePage envelope;
        QString line;

        static AcceptedLine of(const FeedPlan &plan, qsizetype envelope, const PrintedLine &line);
        friend bool operator==(const AcceptedLine &, const AcceptedLine &) = default;
    };
    // Those of the job's envelopes.
    QList<AcceptedLine> m_acceptedOutside;
};
