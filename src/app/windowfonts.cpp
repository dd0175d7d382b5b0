#include "app/windowfonts.h"

#include <QStringList>

namespace WindowFonts {

namespace {
const QString family = QStringLiteral("MS Sans Serif");
}

void registerSubstitutes()
{
    QFont::insertSubstitutions(family, QStringList{QStringLiteral("Microsoft Sans Serif"),
                                                   QStringLiteral("Liberation Sans"),
                                                   QStringLiteral("DejaVu Sans")});
}

QFont sansSerif(qreal pointSize, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont regular()
{
    return sansSerif(8.25, false);
}
QFont formFont()
{
    return sansSerif(8.25, true);
}
QFont bold975()
{
    return sansSerif(9.75, true);
}

} // namespace WindowFonts
