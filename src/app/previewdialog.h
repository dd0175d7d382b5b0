#pragma once

#include "app/previewcontent.h"

#include <QDialog>
#include <QList>
#include <deque>

class PreviewSheet;
class QVBoxLayout;

// Shows the pages of a job as the printer would print them: each sheet in its page's
// orientation, the margins the printer cannot reach shaded, and red frames where something will
// not print as it should. "Nyomtatás..." accepts, and the caller prints the pages;
// "Bezárás" rejects and changes nothing. Only the sheets in view, and the few seen last, are kept
// as pictures, at the current zoom.
class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    explicit PreviewDialog(const PreviewContent &content, QWidget *parent = nullptr);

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
