#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own small drawings: the window icon and the three envelope pictures.
namespace EnvelopePictures {

// White envelope with sender lines, a perforated stamp, recipient lines and three red bars.
QPixmap iconPixmap(int size = 32);
QIcon windowIcon();
// Back of a landscape envelope with its diagonal flap lines.
QPixmap normalEnvelope();
// An upright envelope with crossed diagonals.
QPixmap c5Envelope();
// An upright envelope with its flap at the top, marked "A4".
QPixmap chequeEnvelope();

} // namespace EnvelopePictures
