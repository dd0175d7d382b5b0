#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>

// What the program knows of each of its three envelope types.
struct EnvelopeType {
    int number;
    QString name;
    QString pictureTooltip;
    QPageLayout::Orientation orientation;
    int verticalShiftMm;
    // The envelope's own size in millimetres as its address is read: the long side across.
    QSizeF sizeMm;

    // envelopeType is 1, 2 or 3.
    static const EnvelopeType &byNumber(int envelopeType);
    static bool isValid(int envelopeType) { return envelopeType >= 1 && envelopeType <= 3; }
};
