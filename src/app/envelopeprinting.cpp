/*
 * Drives envelope printing: collecting envelopes into a job, asking about lines that fall outside
 * the printable area or the envelope, and handing pages to the printer through the print dialog
 * and PrintHandOver. addAll checks the pages against the default printer, remembers the lines the
 * user accepted, adds the pages to m_job and asks whether to collect more. print() repeats the
 * print dialog until a choice passes the setup and overflow questions; No to any question goes
 * back to the dialog. feedPlan combines the chosen printer, the printer setups and the queue's
 * papers into a FeedPlan, whose parts become the job parts handed on.
 */
#include "app/envelopeprinting.h"

#include "app/messageboxes.h"
#include "app/printdialogs.h"
#include "files/fieldtext.h"
#include "printersetup/printersetupsfile.h"
#include "printing/enveloperenderer.h"
#include "printing/feedtestsheet.h"
#include "printing/queuepaper.h"
#include "printing/testsheet.h"

#include <QPrinter>
#include <algorithm>

namespace {

const QString jobTitle = QStringLiteral(" Boríték nyomtatás ");

const QString keptJob =
    QStringLiteral("A borítékok a nyomtatási feladatban maradtak: a hiba elhárítása után a "
                   "Boríték menü „Várakozó borítékok nyomtatása...” parancsával újra "
                   "nyomtathatók.");

// Given to handOn only while m_job is open; its texts say the envelopes stay in the job.
const PrintHandOver::JobKept keptJobNotes{
    keptJob,
    QStringLiteral("Ha törli, a borítékok a program nyomtatási feladatában maradnak, és később "
                   "újra nyomtathatók.")};

const QString backToDialog = QStringLiteral("(Nem: vissza a nyomtatási ablakhoz.)");

// A printer set up as the print dialog first shows it.
void prepare(QPrinter &printer)
{
    // One copy as the dialog opens; the user can change it there.
    printer.setCopyCount(1);
    printer.setDocName(QStringLiteral("Borítékok"));
}

// The paper each printer chosen in the print dialog comes with: the one it is set up to take for
// the envelope type, if any.
PrintDialogs::PaperFor setupPaper(int envelopeType, const PrinterSetups &setups)
{
    // The setups are captured by value, so the function stays usable after the caller's setups go.
    // It returns nullopt when the queue has no feed for the type, the feed names no paper of its
    // own, the queue's papers cannot be read, or that paper is not among them.
    return [envelopeType, setups](const QString &queueName) -> std::optional<QPageSize> {
        const std::optional<EnvelopeFeed> feed = setups.feed(queueName, envelopeType);
        if (!feed || !feed->hasOwnPaper())
            return std::nullopt;
        const std::optional<QueuePaper> queue = QueuePaper::read(queueName);
        const std::optional<PrintableArea> area = queue ? queue->areaOf(feed->paper) : std::nullopt;
        if (!area)
            return std::nullopt;
        // DialogPaperPreset looks for this size in the dialog's paper list by its key.
        return QueuePaper::asListed(area->paper);
    };
}

} // namespace

EnvelopePrinting::EnvelopePrinting(MessageBoxes &messages, PrintDialogs &printDialogs,
                                   LongWork &work)
    : m_messages(messages)
    , m_printDialogs(printDialogs)
    , m_handOver(messages, work)
{
}

EnvelopePrinting::Outcome EnvelopePrinting::add(const EnvelopePage &envelope)
{
    // A single envelope takes the same path as a batch, without the count question.
    return addAll({envelope});
}

EnvelopePrinting::Outcome EnvelopePrinting::addBatch(const QList<EnvelopePage> &envelopes)
{
    if (!m_messages.confirm(
            QStringLiteral("%1 borítékot nyomtat a kijelölt címzetteknek ?").arg(envelopes.size()),
            QStringLiteral(" Nyomtatás")))
        return Outcome::NotAdded;
    return addAll(envelopes);
}

EnvelopePrinting::Outcome EnvelopePrinting::addAll(const QList<EnvelopePage> &envelopes)
{
    if (envelopes.isEmpty())
        return Outcome::NotAdded;
    // Unknown while the print system has not answered; the pages are checked again against the
    // printer chosen in the print dialog.
    const std::optional<FeedPlan> plan = defaultPrinterPlan(envelopes);
    const QString question = envelopes.size() > 1 ? QStringLiteral("Mégis nyomtatja a borítékokat?")
                                                  : QStringLiteral("Mégis nyomtatja a borítékot?");
    // With no default printer known the check is skipped here; print() checks against the printer
    // actually chosen.
    if (plan &&
        !acceptLinesOutside(
            envelopes, [&plan](qsizetype i) { return plan->linesOutside(i); },
            plan->usesSetups() ? QStringLiteral("a nyomtatható területről vagy a borítékról")
                               : QStringLiteral("a nyomtatható területről"),
            question))
        return Outcome::NotAdded;
    // A new job starts with no accepted lines; lines accepted earlier in a job still open stay
    // accepted.
    if (!m_job.isOpen())
        m_acceptedOutside.clear();
    // Each line outside on the default printer is now accepted for that queue, paper, margins and
    // envelope. print() asks again only if the printer chosen differs in any of these.
    for (qsizetype i = 0; plan && i < envelopes.size(); ++i) {
        for (const PrintedLine &line : plan->linesOutside(i))
            m_acceptedOutside.append(AcceptedLine::of(*plan, i, line));
    }
    for (const EnvelopePage &envelope : envelopes)
        m_job.add(envelope);
    const auto answer = m_messages.message(
        QStringLiteral("Akarsz még további borítékot nyomtatni? \n\r\n\rEddigi kijelölve: ") +
            QString::number(m_job.envelopeCount()) + QStringLiteral(" db. boríték"),
        jobTitle, MessageBoxes::Buttons::YesNoCancel, MessageBoxes::Icon::Question);
    // Yes keeps collecting. No prints what was collected. Cancel or any other answer discards the
    // whole job, envelopes added earlier included.
    switch (answer) {
    case MessageBoxes::Answer::Yes:
        return Outcome::Waiting;
    case MessageBoxes::Answer::No:
        // Cancelling the print dialog here ends the job unprinted, as the user chose.
        if (submit() == PrintHandOver::Printed::Cancelled)
            m_job.abandon();
        return Outcome::JobEnded;
    default:
        m_job.abandon();
        return Outcome::JobDiscarded;
    }
}

bool EnvelopePrinting::preview(const std::optional<EnvelopePage> &current)
{
    // The preview shows the waiting job followed by the current envelope, if any.
    QList<EnvelopePage> pages = m_job.pages();
    if (current)
        pages.append(*current);
    if (pages.isEmpty())
        return false;
    // When the default printer is unknown, a plan with no dialog data, setups or queue papers is
    // previewed.
    const FeedPlan plan =
        defaultPrinterPlan(pages).value_or(FeedPlan(pages, {}, PrinterSetups{}, std::nullopt));
    if (!m_printDialogs.preview(plan))
        return false;
    if (print(pages) != PrintHandOver::Printed::Done)
        return false;
    // Printing from the preview empties the job. True means the current envelope was printed along
    // with it.
    m_job.abandon();
    return current.has_value();
}

void EnvelopePrinting::printWaitingEnvelopes()
{
    // Without waiting envelopes no dialog opens.
    if (m_job.isOpen())
        submit();
}

void EnvelopePrinting::printTestSheet(const EnvelopePage &envelope)
{
    const FileResult<PrinterSetups> setups = PrinterSetupsFile::load();
    // A setups load error is not reported here; the sheet is then printed without setups.
    printSetupTest(envelope, QString(), setups ? *setups : PrinterSetups{}, SetupTest::PlainPaper);
}

bool EnvelopePrinting::printSetupTest(const EnvelopePage &envelope, const QString &queue,
                                      const PrinterSetups &setups, SetupTest test)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer);
    printer.setDocName(QStringLiteral("Próbanyomat"));
    // An empty queue keeps whatever printer the dialog starts with.
    if (!queue.isEmpty())
        printer.setPrinterName(queue);
    const PrintDialogs::PaperFor paper = setupPaper(envelope.envelopeType, setups);
    // Each No or unmet need goes back to the dialog; only cancelling it or handing on ends the
    // loop.
    for (;;) {
        if (!m_printDialogs.choosePrinter(printer, 1, paper))
            return false;
        const std::optional<FeedPlan> plan = feedPlan({envelope}, printer, setups);
        // A nullopt plan means the user chose not to print without setups.
        if (!plan || !acceptSetupNotes(*plan))
            continue;
        if (test == SetupTest::Calibration && !plan->usesSetups()) {
            m_messages.error(QStringLiteral("A kiválasztott nyomtatónak nincs beállítása ehhez a "
                                            "borítékhoz: az igazításhoz a beállított nyomtatót "
                                            "válassza."));
            continue;
        }
        QList<PrinterOutput::JobPart> parts;
        // Builds the page for each plan part: without feed geometry, the plain test sheet for the
        // area; with it, the feed test sheet or the calibration sheet.
        const auto pageOf = [&](qsizetype, const FeedGeometry *geometry,
                                const PrintableArea &area) {
            if (!geometry)
                return TestSheet::page(envelope, area);
            return test == SetupTest::PlainPaper ? FeedTestSheet::plainPaper(envelope, *geometry)
                                                 : FeedTestSheet::calibration(*geometry);
        };
        for (const FeedPlan::Part &part : plan->parts(pageOf))
            parts.append({part.pages, part.area, part.options});
        // For example, a test printed on a printer without a setup still returns false.
        return m_handOver.handOn(parts, printer, jobTitle) == PrintHandOver::Printed::Done &&
               plan->usesSetups();
    }
}

bool EnvelopePrinting::offerWaitingEnvelopes()
{
    // Nothing is waiting, so quitting may go on.
    if (!m_job.isOpen())
        return true;
    // Envelopes confirmed with Yes are still waiting: offer to print them rather than lose them
    // silently.
    const auto answer = m_messages.message(
        QStringLiteral("A nyomtatási feladatban %1 db. boríték vár nyomtatásra.\n\r"
                       "Kinyomtatja kilépés előtt?")
            .arg(m_job.envelopeCount()),
        jobTitle, MessageBoxes::Buttons::YesNoCancel, MessageBoxes::Icon::Question);
    // Cancel stops quitting. Yes lets quitting go on only if the envelopes were printed. No or any
    // other answer drops them.
    switch (answer) {
    case MessageBoxes::Answer::Cancel:
        return false;
    case MessageBoxes::Answer::Yes:
        return submit() == PrintHandOver::Printed::Done;
    default:
        m_job.abandon();
        return true;
    }
}

EnvelopePrinting::AcceptedLine EnvelopePrinting::AcceptedLine::of(const FeedPlan &plan,
                                                                  qsizetype envelope,
                                                                  const PrintedLine &line)
{
    // An accepted line is keyed by queue, paper key, upright margins, envelope page and text; a
    // change in any of them makes it new again.
    const PrintableArea &area = plan.area(envelope);
    return {plan.queue(), area.paper.key(), area.uprightMargins, plan.envelopes()[envelope],
            line.text};
}

QList<PrintedLine> EnvelopePrinting::linesNotYetAccepted(const FeedPlan &plan,
                                                         qsizetype envelope) const
{
    QList<PrintedLine> lines = plan.linesOutside(envelope);
    lines.removeIf([&](const PrintedLine &line) {
        return m_acceptedOutside.contains(AcceptedLine::of(plan, envelope, line));
    });
    return lines;
}

std::optional<FeedPlan> EnvelopePrinting::defaultPrinterPlan(const QList<EnvelopePage> &envelopes)
{
    // Without a default printable area the result is nullopt, and addAll skips its check.
    const std::optional<PrintableArea> area = m_printDialogs.defaultPrintableArea();
    if (!area)
        return std::nullopt;
    const auto queue = m_printDialogs.defaultQueue();
    FeedPlan::Dialog dialog{queue ? queue->first : QString(), *area, {}};
    // The default paper is what the dialog opens with, unless the first type's setup names one.
    if (queue && !envelopes.isEmpty()) {
        const FileResult<PrinterSetups> setups = PrinterSetupsFile::load();
        const std::optional<EnvelopeFeed> feed =
            setups ? setups->feed(queue->first, envelopes.first().envelopeType) : std::nullopt;
        // Only the first envelope's type picks the paper. For example, a batch of types 1 and 3 is
        // checked on type 1's paper.
        if (feed && feed->hasOwnPaper()) {
            if (const auto own = queue->second.areaOf(feed->paper))
                dialog.area = *own;
        }
        // A setups load error is ignored here: the plan then uses empty setups.
        return FeedPlan(envelopes, dialog, setups ? *setups : PrinterSetups{}, queue->second);
    }
    // Without a default queue or without envelopes, the plan has neither setups nor queue papers.
    return FeedPlan(envelopes, dialog, PrinterSetups{}, std::nullopt);
}

PrintHandOver::Printed EnvelopePrinting::submit()
{
    // Only Done empties the job; cancelling or a failed print keeps it for later.
    const PrintHandOver::Printed printed = print(m_job.pages());
    if (printed == PrintHandOver::Printed::Done)
        m_job.abandon();
    return printed;
}

PrintHandOver::Printed EnvelopePrinting::print(const QList<EnvelopePage> &envelopes)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer);
    const FileResult<PrinterSetups> setups = PrinterSetupsFile::load();
    // The dialog presets paper only when there are envelopes and the setups loaded, and then by
    // the first envelope's type.
    const PrintDialogs::PaperFor paper = envelopes.isEmpty() || !setups
                                             ? PrintDialogs::PaperFor{}
                                             : setupPaper(envelopes.first().envelopeType, *setups);
    for (;;) {
        if (!m_printDialogs.choosePrinter(printer, static_cast<int>(envelopes.size()), paper))
            return PrintHandOver::Printed::Cancelled;
        // A page range that selects no envelope ends the same way as cancelling the dialog.
        const QList<EnvelopePage> chosen = PrinterOutput::chosenPages(envelopes, printer);
        if (chosen.isEmpty())
            return PrintHandOver::Printed::Cancelled;
        const std::optional<FeedPlan> plan = feedPlan(chosen, printer);
        if (!plan || !acceptSetupNotes(*plan))
            continue;
        // PDF output is named by its file, other output by its printer; the paper comes from the
        // chosen page layout.
        const QString where = printer.outputFormat() == QPrinter::PdfFormat
                                  ? QStringLiteral("Fájl: „%1”").arg(printer.outputFileName())
                                  : QStringLiteral("Nyomtató: „%1”").arg(printer.printerName());
        const QString question = where +
                                 QStringLiteral(", papír: %1.\n\rMégis nyomtatja? ")
                                     .arg(printer.pageLayout().pageSize().name()) +
                                 backToDialog;
        const QString offWhat = plan->usesSetups()
                                    ? QStringLiteral("a nyomtatható területről vagy a borítékról")
                                    : QStringLiteral("a nyomtatható területről");
        // Lines already accepted in addAll for the same queue, paper and margins are not asked
        // about again.
        if (!acceptLinesOutside(
                chosen, [&](qsizetype i) { return linesNotYetAccepted(*plan, i); }, offWhat,
                question))
            continue;
        QList<PrinterOutput::JobPart> parts;
        for (const FeedPlan::Part &part : plan->parts())
            parts.append({part.pages, part.area, part.options});
        return m_handOver.handOn(parts, printer, jobTitle,
                                 m_job.isOpen() ? keptJobNotes : PrintHandOver::JobKept{});
    }
}

std::optional<FeedPlan> EnvelopePrinting::feedPlan(const QList<EnvelopePage> &envelopes,
                                                   const QPrinter &printer,
                                                   const std::optional<PrinterSetups> &given)
{
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    // PDF output has no queue and no setups, but its printable area and options still come from
    // the printer.
    const FeedPlan::Dialog dialog{toFile ? QString() : printer.printerName(),
                                  PrinterOutput::printableArea(printer),
                                  PrinterOutput::dialogOptions(printer)};
    // Setups given by a test print are used as they are; otherwise the file is loaded.
    FileResult<PrinterSetups> setups =
        toFile ? PrinterSetups{} : (given ? *given : PrinterSetupsFile::load());
    // When loading fails, the user either prints without setups or goes back to the dialog through
    // nullopt.
    if (!setups) {
        if (!m_messages.confirm(setups.error()->message() +
                                    QStringLiteral("\n\rA nyomtatóbeállítások nélkül nyomtatja a "
                                                   "borítékokat? ") +
                                    backToDialog,
                                jobTitle))
            return std::nullopt;
        setups = PrinterSetups{};
    }
    // The queue's papers are read only when at least one envelope has a feed set up for this
    // queue.
    const bool hasSetup = std::any_of(envelopes.cbegin(), envelopes.cend(), [&](const auto &page) {
        return setups->feed(dialog.queue, page.envelopeType).has_value();
    });
    const std::optional<QueuePaper> queuePaper =
        hasSetup ? QueuePaper::read(dialog.queue) : std::nullopt;
    return FeedPlan(envelopes, dialog, *setups, queuePaper);
}

bool EnvelopePrinting::acceptSetupNotes(const FeedPlan &plan)
{
    const QString lineBreak = QStringLiteral("\n\r");
    // Misfits are asked about first, then differences; No to either goes back to the dialog.
    if (!plan.misfits().isEmpty() &&
        !m_messages.confirm(
            plan.misfits().join(lineBreak) + lineBreak +
                QStringLiteral("Ezeket a borítékokat beállítás nélkül, a "
                               "nyomtatási ablakban választott papírra nyomtatja? ") +
                backToDialog,
            jobTitle))
        return false;
    return plan.differences().isEmpty() ||
           m_messages.confirm(plan.differences().join(lineBreak) + lineBreak +
                                  QStringLiteral("A nyomtatási ablakban választottakkal "
                                                 "nyomtatja? ") +
                                  backToDialog,
                              jobTitle);
}

bool EnvelopePrinting::acceptLinesOutside(
    const QList<EnvelopePage> &envelopes,
    const std::function<QList<PrintedLine>(qsizetype envelope)> &linesOutside,
    const QString &offWhat, const QString &question)
{
    QStringList quoted;
    QStringList recipients;
    // quoted collects every outside line; recipients collects, for each envelope with any outside
    // line, its first recipient line.
    for (qsizetype i = 0; i < envelopes.size(); ++i) {
        const EnvelopePage &envelope = envelopes[i];
        const QList<PrintedLine> outside = linesOutside(i);
        for (const PrintedLine &line : outside)
            quoted.append(u'„' + line.text + u'”');
        if (!outside.isEmpty())
            recipients.append(u'„' + FieldText::trimmed(envelope.recipient[0]) + u'”');
    }
    if (quoted.isEmpty())
        return true;
    QString which;
    // Several envelopes give a count and the recipients, for example "1 borítékon van …" when one
    // of two envelopes has lines outside. One envelope with one line names that line; with several
    // lines, all of them are listed.
    if (envelopes.size() > 1) {
        which = QStringLiteral("%1 borítékon van %2 kilógó sor: %3.")
                    .arg(QString::number(recipients.size()), offWhat,
                         recipients.join(QStringLiteral(", ")));
    } else if (quoted.size() == 1) {
        which = QStringLiteral("A(z) %1 sor kilóg %2.").arg(quoted.first(), offWhat);
    } else {
        which = QStringLiteral("Ezek a sorok kilógnak %1: %2.")
                    .arg(offWhat, quoted.join(QStringLiteral(", ")));
    }
    return m_messages.confirm(which + QStringLiteral("\n\r") + question, jobTitle);
}
