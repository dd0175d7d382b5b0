#pragma once

#include "printing/envelopepage.h"
#include "printing/printablearea.h"

#include <QDialog>
#include <QList>
#include <deque>

class PreviewSheet;
class QVBoxLayout;

// Shows the pages of an envelope job as the printer would print them: each sheet in its page's
// orientation, the margins the printer cannot reach shaded, and a red frame around any line that
// falls outside the printable area. "Nyomtatás..." accepts, and the caller prints the pages;
// "Bezárás" rejects and changes nothing. Only the sheets in view, and the few seen last, are kept
// as pictures, at the current zoom.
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
    // Keeps the pictures of the sheets seen last, letting older ones go.
    void keepPicture(PreviewSheet *sheet);

    qreal m_pixelsPerMm = 2.5;
    QList<PreviewSheet *> m_sheets;
    std::deque<PreviewSheet *> m_pictured;
};
