#include "app/envelopeprinting.h"

#include "app/messageboxes.h"
#include "app/printdialogs.h"
#include "files/fieldtext.h"
#include "printing/enveloperenderer.h"
#include "printing/printeroutput.h"
#include "printing/testsheet.h"

#include <QPrinter>

namespace {

const QString jobTitle = QStringLiteral(" Boríték nyomtatás ");

// A printer set up as the print dialog first shows it.
void prepare(QPrinter &printer)
{
    printer.setCopyCount(1);
}

} // namespace

EnvelopePrinting::EnvelopePrinting(MessageBoxes &messages, PrintDialogs &printDialogs)
    : m_messages(messages)
    , m_printDialogs(printDialogs)
{
}

EnvelopePrinting::Outcome EnvelopePrinting::add(const EnvelopePage &envelope)
{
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
    if (envelopes.isEmpty() || !acceptLinesOutside(envelopes))
        return Outcome::NotAdded;
    for (const EnvelopePage &envelope : envelopes)
        m_job.add(envelope);
    const auto answer = m_messages.message(
        QStringLiteral("Akarsz még további borítékot nyomtatni? \n\r\n\rEddigi kijelölve: ") +
            QString::number(m_job.envelopeCount()) + QStringLiteral(" db. boríték"),
        jobTitle, MessageBoxes::Buttons::YesNoCancel, MessageBoxes::Icon::Question);
    switch (answer) {
    case MessageBoxes::Answer::Yes:
        return Outcome::Waiting;
    case MessageBoxes::Answer::No:
        submit();
        return Outcome::JobEnded;
    default:
        m_job.abandon();
        return Outcome::JobDiscarded;
    }
}

bool EnvelopePrinting::preview(const std::optional<EnvelopePage> &current)
{
    QList<EnvelopePage> pages = m_job.pages();
    if (current)
        pages.append(*current);
    if (pages.isEmpty() || !m_printDialogs.preview(pages, m_printDialogs.defaultPrintableArea()))
        return false;
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer);
    if (!m_printDialogs.choosePrinter(printer))
        return false;
    m_job.abandon();
    print(EnvelopeRenderer::pages(pages), printer);
    return current.has_value();
}

void EnvelopePrinting::printTestSheet(const EnvelopePage &envelope)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer);
    if (m_printDialogs.choosePrinter(printer))
        print({TestSheet::page(envelope, PrinterOutput::printableArea(printer))}, printer);
}

bool EnvelopePrinting::offerWaitingEnvelopes()
{
    if (!m_job.isOpen())
        return true;
    // Envelopes confirmed with Yes are still waiting: offer to print them rather than lose them
    // silently.
    const auto answer = m_messages.message(
        QStringLiteral("A nyomtatási feladatban %1 db. boríték vár nyomtatásra.\n\r"
                       "Kinyomtatja kilépés előtt?")
            .arg(m_job.envelopeCount()),
        jobTitle, MessageBoxes::Buttons::YesNoCancel, MessageBoxes::Icon::Question);
    switch (answer) {
    case MessageBoxes::Answer::Cancel:
        return false;
    case MessageBoxes::Answer::Yes:
        submit();
        break;
    default:
        m_job.abandon();
        break;
    }
    return true;
}

void EnvelopePrinting::submit()
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer);
    const QList<PrintPage> pages = EnvelopeRenderer::pages(m_job.take());
    if (m_printDialogs.choosePrinter(printer))
        print(pages, printer);
}

void EnvelopePrinting::print(const QList<PrintPage> &pages, const QPrinter &printer)
{
    if (const auto failure = PrinterOutput::print(pages, printer)) {
        m_messages.message(failure->description + QStringLiteral("\r\nHibakód száma : ") +
                               QString::number(failure->number),
                           QStringLiteral("!  H I B A  ! "), MessageBoxes::Buttons::Ok);
    }
}

bool EnvelopePrinting::acceptLinesOutside(const QList<EnvelopePage> &envelopes)
{
    const PrintableArea area = m_printDialogs.defaultPrintableArea();
    QStringList quoted;
    QStringList recipients;
    for (const EnvelopePage &envelope : envelopes) {
        const QList<PrintedLine> outside = EnvelopeRenderer::linesOutside(envelope, area);
        for (const PrintedLine &line : outside)
            quoted.append(u'„' + line.text + u'”');
        if (!outside.isEmpty())
            recipients.append(u'„' + FieldText::trimmed(envelope.recipient[0]) + u'”');
    }
    if (quoted.isEmpty())
        return true;
    QString which;
    if (envelopes.size() > 1) {
        which = QStringLiteral("%1 borítékon van a nyomtatható területről kilógó sor: %2.")
                    .arg(QString::number(recipients.size()), recipients.join(QStringLiteral(", ")));
    } else if (quoted.size() == 1) {
        which = QStringLiteral("A(z) %1 sor kilóg a nyomtatható területről.").arg(quoted.first());
    } else {
        which = QStringLiteral("Ezek a sorok kilógnak a nyomtatható területről: %1.")
                    .arg(quoted.join(QStringLiteral(", ")));
    }
    const QString question = envelopes.size() > 1 ? QStringLiteral("Mégis nyomtatja a borítékokat?")
                                                  : QStringLiteral("Mégis nyomtatja a borítékot?");
    return m_messages.confirm(which + QStringLiteral("\n\r") + question, jobTitle);
}
