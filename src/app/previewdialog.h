#pragma once

#include "printing/envelopepage.h"
#include "printing/printablearea.h"

#include <QDialog>
#include <QList>

class QLabel;
class QVBoxLayout;

// Shows the pages of an envelope job as the printer would print them: each sheet in its page's
// orientation, the margins the printer cannot reach shaded, and a red frame around any line that
// falls outside the printable area. "Nyomtatás..." accepts, and the caller prints the pages;
// "Bezárás" rejects and changes nothing.
class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    PreviewDialog(const QList<EnvelopePage> &pages, const PrintableArea &area,
                  QWidget *parent = nullptr);

private slots:
    void zoomIn();
    void zoomOut();

private:
    void showSheets();

    QList<EnvelopePage> m_pages;
    PrintableArea m_area;
    qreal m_pixelsPerMm = 2.5;
    QList<QLabel *> m_sheets;
};
