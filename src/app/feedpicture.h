#pragma once

#include "printersetup/envelopefeed.h"

#include <QSizeF>
#include <QWidget>

// How to put the envelope into the printer, drawn from a setup as the user sees the tray from
// above: the paper path with the way into the printer, and the envelope in its place, its address
// side (the lines and the stamp) or its back (the flap) facing up.
class FeedPicture : public QWidget {
    Q_OBJECT

public:
    explicit FeedPicture(QWidget *parent = nullptr);

    // envelopeMm as the address is read; sheetMm the paper, upright. Nothing is drawn without a
    // setup.
    void show(const std::optional<EnvelopeFeed> &feed, const QSizeF &envelopeMm,
              const QSizeF &sheetMm);

    QSize sizeHint() const override { return {240, 300}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<EnvelopeFeed> m_feed;
    QSizeF m_envelopeMm;
    QSizeF m_sheetMm;
};
