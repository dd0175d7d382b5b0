/*
 * Presets, in Qt's print dialog, the paper that the chosen printer is set up to take. The
 * constructor finds the dialog's printer list and filters the events of the whole application.
 * eventFilter picks the set-up paper in the paper list the first time page settings appear for the
 * current printer, and records that printer. Choosing another printer clears that record.
 * restore() runs after OK and puts the set-up paper on the printer only when that printer's page
 * settings were never shown.
 */
#include "app/dialogpaperpreset.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

DialogPaperPreset::DialogPaperPreset(QPrintDialog &dialog, PrintDialogs::PaperFor paperFor)
    : m_paperFor(std::move(paperFor))
    // The dialog's printer list is named so.
    , m_printers(dialog.findChild<QComboBox *>(QStringLiteral("printers")))
{
    // Filtering the whole application lets the Show of whatever widget holds the paper list be
    // seen when it appears.
    qApp->installEventFilter(this);
    if (m_printers) {
        // Another printer gets page settings of its own, which the user has not seen yet.
        connect(m_printers, &QComboBox::currentIndexChanged, this,
                [this] { m_pageSettingsShownFor.clear(); });
    }
}

void DialogPaperPreset::restore(QPrinter &printer) const
{
    // Non-native output keeps the paper from the dialog. So does a printer whose page settings the
    // user saw, so the user's own pick stands.
    if (printer.outputFormat() != QPrinter::NativeFormat ||
        printer.printerName() == m_pageSettingsShownFor)
        return;
    if (const std::optional<QPageSize> paper = m_paperFor(printer.printerName()))
        printer.setPageSize(*paper);
}

bool DialogPaperPreset::eventFilter(QObject *watched, QEvent *event)
{
    // Only Show events of widgets matter here. Without the printer list there is no telling which
    // printer's settings are shown.
    if (event->type() != QEvent::Show || !watched->isWidgetType() || !m_printers)
        return false;
    // The page settings of Qt's print dialog: its paper list is named so.
    auto *paperList =
        static_cast<QWidget *>(watched)->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    const QString printer = m_printers->currentText();
    if (!paperList || !paperList->window()->isWindow() || m_pageSettingsShownFor == printer)
        return false;
    // The printer is recorded even when it has no set-up paper. A later Show for the same printer
    // then returns above and leaves the user's pick alone.
    m_pageSettingsShownFor = printer;
    const std::optional<QPageSize> paper = m_paperFor(printer);
    if (!paper)
        return false;
    for (int i = 0; i < paperList->count(); ++i) {
        const QVariant listed = paperList->itemData(i);
        // Entries are matched by page size key against the item data. When no entry matches, the
        // list stays as the dialog set it.
        if (listed.canConvert<QPageSize>() && listed.value<QPageSize>().key() == paper->key()) {
            paperList->setCurrentIndex(i);
            break;
        }
    }
    return false;
}
