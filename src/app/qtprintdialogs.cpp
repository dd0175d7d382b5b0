#include "app/qtprintdialogs.h"

#include "app/previewdialog.h"
#include "printing/printeroutput.h"

#include <QPrintDialog>
#include <QPrinter>

bool QtPrintDialogs::choosePrinter(QPrinter &printer)
{
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

PrintableArea QtPrintDialogs::defaultPrintableArea()
{
    const QPrinter printer(QPrinter::HighResolution);
    return PrinterOutput::printableArea(printer);
}

bool QtPrintDialogs::preview(const QList<EnvelopePage> &pages, const PrintableArea &area)
{
    PreviewDialog dialog(pages, area, m_parent);
    return dialog.exec() == QDialog::Accepted;
}
