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

    // tipus is 1, 2 or 3.
    static const EnvelopeType &byNumber(int tipus);
    static bool isValid(int tipus) { return tipus >= 1 && tipus <= 3; }
};
