#include "app/qtprintdialogs.h"

#include "app/dialogpaperpreset.h"
#include "app/previewdialog.h"

#include <QComboBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

bool QtPrintDialogs::choosePrinter(QPrinter &printer, int pageCount, const PaperFor &paperFor)
{
    if (const std::optional<QPageSize> paper =
            paperFor ? paperFor(printer.printerName()) : std::nullopt)
        printer.setPageSize(*paper);
    QPrintDialog dialog(&printer, m_parent);
    // A page range counts envelopes of the job, so it ends at the job's last one.
    dialog.setMinMax(1, pageCount);
    // A queue may be set up to print both sides; envelopes and test sheets go out on one side
    // unless the user picks two-sided here, whichever printer is chosen.
    const auto oneSided = [&dialog] {
        auto *none = dialog.findChild<QRadioButton *>(QStringLiteral("noDuplex"));
        if (none && none->isEnabled())
            none->setChecked(true);
    };
    oneSided();
    if (auto *printers = dialog.findChild<QComboBox *>(QStringLiteral("printers"))) {
        // After the dialog's own handler has set the new printer's defaults.
        QObject::connect(printers, &QComboBox::currentIndexChanged, &dialog, oneSided,
                         Qt::QueuedConnection);
    }
    const std::optional<DialogPaperPreset> preset =
        paperFor ? std::optional<DialogPaperPreset>(std::in_place, dialog, paperFor) : std::nullopt;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (preset)
        preset->restore(printer);
    return true;
}

std::optional<PrintableArea> QtPrintDialogs::defaultPrintableArea()
{
    return m_defaultPaper.area();
}

std::optional<std::pair<QString, QueuePaper>> QtPrintDialogs::defaultQueue()
{
    const std::optional<DefaultPrinterPaper::Printer> printer = m_defaultPaper.printer();
    if (!printer || !printer->paper)
        return std::nullopt;
    return std::pair{printer->queue, *printer->paper};
}

bool QtPrintDialogs::preview(const FeedPlan &plan)
{
    PreviewDialog dialog(PreviewContent::envelopes(plan), m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::previewLabels(const LabelSheets &labels, const PrintableArea &area)
{
    PreviewDialog dialog(PreviewContent::labels(labels, area), m_parent);
    return dialog.exec() == QDialog::Accepted;
}
