#pragma once

#include "app/printdialogs.h"
#include "printing/defaultprinterpaper.h"

class QWidget;

// The print dialog as QPrintDialog and the preview as PreviewDialog over the given window; the
// default printer as Qt and CUPS know it.
class QtPrintDialogs : public PrintDialogs {
public:
    explicit QtPrintDialogs(QWidget *parent = nullptr)
        : m_parent(parent)
    {
    }

    void setParent(QWidget *parent) { m_parent = parent; }

    bool choosePrinter(QPrinter &printer, int pageCount, const PaperFor &paperFor = {}) override;
    std::optional<PrintableArea> defaultPrintableArea() override;
    std::optional<std::pair<QString, QueuePaper>> defaultQueue() override;
    bool preview(const FeedPlan &plan) override;
    bool previewLabels(const LabelSheets &labels, const PrintableArea &area) override;

private:
    QWidget *m_parent;
    DefaultPrinterPaper m_defaultPaper{std::chrono::milliseconds(500)};
};
