/*
 * Carries a label job from laid-out sheets to the printer. lay() sets the texts as long work, and
 * print() first settles texts too long for their labels, then loops over the print dialog and the
 * paper and edge checks until the user accepts or gives up, and hands the chosen pages to
 * PrintHandOver. preview() shows the sheets on the default printer's area and, when the user
 * prints from it, continues as print(). A start for the next job comes back only when every sheet
 * was printed, so a cancelled or partial job gives nothing.
 */
#include "app/labelprinting.h"

#include "app/longwork.h"
#include "app/messageboxes.h"
#include "app/printdialogs.h"
#include "labels/labeltestsheet.h"
#include "printing/printeroutput.h"

#include <QPrinter>
#include <algorithm>

namespace {

const QString title = QStringLiteral(" Címkék nyomtatása");
// Overflow and edge messages name at most this many texts and count the rest.
constexpr qsizetype namedAtMost = 10;

// „Kiss Ede”, „Nagy Béla” és még 3
QString namesOf(const LabelSheets &sheets, const QList<qsizetype> &texts)
{
    // texts holds indexes into the job's texts. For example, 13 of them give ten quoted owners
    // followed by "és még 3"; an empty owner is shown with a placeholder.
    QStringList names;
    for (qsizetype i = 0; i < std::min(texts.size(), namedAtMost); ++i) {
        const QString owner = sheets.job().texts[texts[i]].owner;
        names.append(u'„' + (owner.isEmpty() ? QStringLiteral("(névtelen)") : owner) + u'”');
    }
    QString text = names.join(QStringLiteral(", "));
    if (texts.size() > namedAtMost)
        text += QStringLiteral(" és még %1").arg(texts.size() - namedAtMost);
    return text;
}

QString paperName(const QString &paper)
{
    // Any paper other than A4 is named Letter.
    return paper == QStringLiteral("A4") ? QStringLiteral("A4") : QStringLiteral("Letter");
}

} // namespace

LabelPrinting::LabelPrinting(MessageBoxes &messages, PrintDialogs &printDialogs, LongWork &work)
    : m_messages(messages)
    , m_printDialogs(printDialogs)
    , m_work(work)
    , m_handOver(messages, work)
{
}

std::optional<LabelSheets> LabelPrinting::lay(const LabelJob &job)
{
    // The sheets are built inside the work callback; when runToEnd() reports that the work did not
    // finish, whatever was built is dropped.
    std::optional<LabelSheets> sheets;
    if (!m_work.runToEnd(
            QStringLiteral("Címkék"),
            [&](WorkProgress &progress) { sheets.emplace(job, &progress); }, m_messages))
        return std::nullopt;
    return sheets;
}

std::optional<int> LabelPrinting::preview(const LabelSheets &sheets)
{
    // Without a default printer area, a default-constructed PrintableArea is used.
    PrintableArea area = m_printDialogs.defaultPrintableArea().value_or(PrintableArea{});
    const QPageSize paper(sheets.job().product.paperSize(), QPageSize::Millimeter);
    // The printer's margins belong to its own paper; on another paper only the sheet is known.
    if (!area.paper.isEquivalentTo(paper))
        area = PrintableArea{paper, {}, area.landscapeTurn};
    // A false result means the preview closed without printing.
    if (!m_printDialogs.previewLabels(sheets, area))
        return std::nullopt;
    return print(sheets);
}

std::optional<int> LabelPrinting::print(const LabelSheets &laid)
{
    const std::optional<LabelSheets> sheets = settleOverflow(laid);
    if (!sheets)
        return std::nullopt;
    QPrinter printer(QPrinter::HighResolution);
    for (;;) {
        // Each pass reopens the print dialog; a check refused below comes back here with the same
        // printer settings.
        if (!choosePrinter(printer, QStringLiteral("Címkék"), sheets->job().product,
                           sheets->placement().sheets()))
            return std::nullopt;
        const PrintableArea area = PrinterOutput::printableArea(printer);
        const QList<PrintPage> pages = sheets->pages(area);
        // Keeps the pages within the print range set in the dialog; an empty selection prints
        // nothing.
        const QList<PrintPage> chosen = PrinterOutput::chosenPages(pages, printer);
        if (chosen.isEmpty())
            return std::nullopt;
        if (!acceptPrinter(*sheets, printer, area))
            continue;
        // Only a completed hand-over counts; any other outcome gives nothing, so the caller's
        // start is not advanced.
        if (m_handOver.handOn(chosen, printer, area, title) != PrintHandOver::Printed::Done)
            return std::nullopt;
        // Sheets left out in the print dialog are still to be printed from the same start.
        if (chosen.size() != pages.size())
            return std::nullopt;
        return sheets->placement().nextFirstLabel();
    }
}

void LabelPrinting::printTestSheet(const LabelTemplate &product, const QPointF &correction)
{
    QPrinter printer(QPrinter::HighResolution);
    // The test sheet is a single page; it skips the paper and edge checks, and the result of its
    // hand-over is not used.
    if (!choosePrinter(printer, QStringLiteral("Címke-próbanyomat"), product, 1))
        return;
    const PrintableArea area = PrinterOutput::printableArea(printer);
    m_handOver.handOn({LabelTestSheet::page(product, correction, area)}, printer, area, title);
}

std::optional<LabelSheets> LabelPrinting::settleOverflow(const LabelSheets &sheets)
{
    const QList<qsizetype> overflowing = sheets.overflowing();
    if (overflowing.isEmpty())
        return sheets;
    // Yes prints the overflowing texts cut, No drops them and lays the job out again, and any
    // other answer prints nothing.
    const QString which =
        (overflowing.size() == 1 ? QStringLiteral("Ez a címke")
                                 : QStringLiteral("%1 címke").arg(overflowing.size())) +
        QStringLiteral(" szövege a legkisebb (%1 pontos) betűvel sem fér el a címkén: %2.")
            .arg(QString::number(LabelTypesetter::smallestPoints), namesOf(sheets, overflowing));
    const auto answer = m_messages.message(
        which +
            QStringLiteral("\n\rIgen: levágva nyomtatja, ami nem fér el; Nem: kihagyja ezeket a "
                           "címkéket; Mégse: nem nyomtat semmit."),
        title, MessageBoxes::Buttons::YesNoCancel, MessageBoxes::Icon::Question);
    if (answer == MessageBoxes::Answer::Yes)
        return sheets;
    if (answer != MessageBoxes::Answer::No)
        return std::nullopt;
    LabelJob job = sheets.job();
    // Removes from the last index down, so each removal leaves the lower indexes pointing at the
    // same texts, given that the indexes rise.
    for (auto text = overflowing.crbegin(); text != overflowing.crend(); ++text)
        job.texts.removeAt(*text);
    // Dropping every text leaves nothing to print; the user is told and nothing is returned.
    if (job.texts.isEmpty()) {
        m_messages.error(QStringLiteral("Nem maradt nyomtatandó címke."));
        return std::nullopt;
    }
    return lay(job);
}

bool LabelPrinting::choosePrinter(QPrinter &printer, const QString &jobName,
                                  const LabelTemplate &product, int sheets)
{
    // Copies, name, paper and portrait orientation are set before the dialog so it opens with
    // them. Duplex is forced off after the dialog, whatever the user chose in it.
    printer.setCopyCount(1);
    printer.setDocName(jobName);
    printer.setPageSize(QPageSize(product.paperSize(), QPageSize::Millimeter));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (!m_printDialogs.choosePrinter(printer, sheets))
        return false;
    // A label sheet has one printable side.
    printer.setDuplex(QPrinter::DuplexNone);
    return true;
}

bool LabelPrinting::acceptPrinter(const LabelSheets &sheets, const QPrinter &printer,
                                  const PrintableArea &area)
{
    const LabelTemplate &product = sheets.job().product;
    const QString back =
        QStringLiteral("\n\rMégis nyomtatja? (Nem: vissza a nyomtatási ablakhoz.)");
    const QSizeF paper = area.paper.size(QPageSize::Millimeter);
    const QSizeF sheet = product.paperSize();
    // Paper and sheet may differ by up to 1 mm in each direction without a question. Beyond that
    // the user must confirm, and No goes back to the print dialog.
    if (std::abs(paper.width() - sheet.width()) > 1 ||
        std::abs(paper.height() - sheet.height()) > 1) {
        if (!m_messages.confirm(QStringLiteral("A(z) %1 %2 címkeív %3 méretű, a nyomtatás papírja "
                                               "%4.")
                                        .arg(product.brand, product.part, paperName(product.paper),
                                             area.paper.name()) +
                                    back,
                                title))
            return false;
    }
    const QList<qsizetype> outside = sheets.outside(area);
    if (outside.isEmpty())
        return true;
    // For PDF output the texts stick out of the paper itself; for a printer, out of that printer's
    // printable area.
    const QString where = printer.outputFormat() == QPrinter::PdfFormat
                              ? QStringLiteral("a papírról")
                              : QStringLiteral("a(z) „%1” nyomtató nyomtatható területéről")
                                    .arg(printer.printerName());
    return m_messages.confirm(QStringLiteral("%1 címke szövege kilóg %2: %3.")
                                      .arg(outside.size())
                                      .arg(where, namesOf(sheets, outside)) +
                                  back,
                              title);
}
