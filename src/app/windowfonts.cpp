#include "app/windowfonts.h"

#include <QStringList>

namespace WindowFonts {

namespace {
const QString family = QStringLiteral("MS Sans Serif");
const QString narrowFamily = QStringLiteral("Liberation Sans Narrow");
} // namespace

void registerSubstitutes()
{
    QFont::insertSubstitutions(family, QStringList{QStringLiteral("Microsoft Sans Serif"),
                                                   QStringLiteral("Liberation Sans"),
                                                   QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(narrowFamily, QStringList{QStringLiteral("Arial Narrow"),
                                                         QStringLiteral("Nimbus Sans Narrow"),
                                                         QStringLiteral("DejaVu Sans Condensed")});
}

QFont sansSerif(qreal pointSize, bool bold)
{
    // The sans-serif hint lets Qt pick some sans face even when neither the family nor any of its
    // substitutes is found.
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

QFont narrow()
{
    QFont font(narrowFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    return font;
}

} // namespace WindowFonts
