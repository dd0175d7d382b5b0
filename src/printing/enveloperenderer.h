#pragma once

#include "printing/envelopepage.h"

class QPainter;

// Draws one envelope onto a page: the sender block in 10-point type, the recipient block in
// 14-point type with the town in capitals and underlined and the postcode in 18-point type.
// Places are in millimetres from the top-left corner of the painter's device.
namespace EnvelopeRenderer {

inline const QString fontFamily = QStringLiteral("Times New Roman CE");

void draw(QPainter &painter, const EnvelopePage &page);
// Makes the printing face resolve to Times New Roman, or to a serif face with its metrics.
void registerFontSubstitutes();

} // namespace EnvelopeRenderer
