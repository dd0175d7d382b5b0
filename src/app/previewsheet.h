#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>

// One sheet of the preview, the size of the sheet at the current zoom. Its picture is made only
// when the sheet comes into view, and kept until the preview lets it go, so that a long job costs
// the memory of the sheets in view, not of all of them.
class PreviewSheet : public QWidget {
    Q_OBJECT

public:
    using Render = std::function<QImage(qreal pixelsPerMm)>;

    PreviewSheet(const QSizeF &sizeMm, Render render, qreal pixelsPerMm, QWidget *parent = nullptr);

    // Changes the zoom; the picture is made again when next shown.
    void setPixelsPerMm(qreal pixelsPerMm);
    bool hasPicture() const { return !m_picture.isNull(); }
    void dropPicture() { m_picture = QPixmap(); }

signals:
    // A new picture was made for the sheet.
    void pictureMade(PreviewSheet *sheet);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF m_sizeMm;
    Render m_render;
    qreal m_pixelsPerMm;
    QPixmap m_picture;
};
