#include "app/dialogpaperpreset.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPrinter>
#include <QWidget>

DialogPaperPreset::DialogPaperPreset(const QPrinter &printer)
    : m_paper(printer.pageLayout().pageSize())
    , m_printerName(printer.printerName())
{
    qApp->installEventFilter(this);
}

void DialogPaperPreset::restore(QPrinter &printer) const
{
    if (!m_pageSettingsShown && printer.outputFormat() == QPrinter::NativeFormat &&
        printer.printerName() == m_printerName)
        printer.setPageSize(m_paper);
}

bool DialogPaperPreset::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return false;
    // The page settings of Qt's print dialog: its paper list is named so.
    auto *paperList =
        static_cast<QWidget *>(watched)->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    if (!paperList || !paperList->window()->isWindow() || m_pageSettingsShown)
        return false;
    m_pageSettingsShown = true;
    for (int i = 0; i < paperList->count(); ++i) {
        const QVariant paper = paperList->itemData(i);
        if (paper.canConvert<QPageSize>() && paper.value<QPageSize>().key() == m_paper.key()) {
            paperList->setCurrentIndex(i);
            break;
        }
    }
    return false;
}
