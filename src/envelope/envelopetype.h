#pragma once

#include <QPageLayout>
#include <QString>

// What the program knows of each of its three envelope types.
struct EnvelopeType {
    int number;
    QString name;
    QString pictureTooltip;
    QPageLayout::Orientation orientation;
    int verticalShiftMm;

    // envelopeType is 1, 2 or 3.
    static const EnvelopeType &byNumber(int envelopeType);
    static bool isValid(int envelopeType) { return envelopeType >= 1 && envelopeType <= 3; }
};
