#pragma once

#include <QFont>

// The fonts of the windows. "MS Sans Serif" is rarely installed outside Windows, so a sans face
// of the same size stands in for it.
namespace WindowFonts {

void registerSubstitutes();
QFont regular();
// The main window's own font.
QFont formFont();
QFont bold975();
QFont sansSerif(qreal pointSize, bool bold);
// A narrow face of the regular size, for numbers in boxes too small for the regular face.
QFont narrow();

} // namespace WindowFonts
