/*
 * Holds the fixed table of the three envelope types, built once on the first call. byNumber
 * returns a reference into that table, which stays valid until the program ends.
 */
#include "envelope/envelopetype.h"

#include <array>

const EnvelopeType &EnvelopeType::byNumber(int envelopeType)
{
    static const std::array<EnvelopeType, 3> types{{
        {1, QStringLiteral("C6 Normál boríték"),
         QStringLiteral("Normál boríték (beállításhoz klikk ide)"), QPageLayout::Portrait, 0,
         QSizeF(162, 114)},
        {2, QStringLiteral("C5 méretű boríték"),
         QStringLiteral("A5-ös boríték  (beállításhoz klikk ide)"), QPageLayout::Landscape, 0,
         QSizeF(229, 162)},
        {3, QStringLiteral("C5/6 Csekk méretű boríték"),
         QStringLiteral("C5/6 Csekk méretű boríték  (beállításhoz klikk ide)"),
         QPageLayout::Landscape, 15, QSizeF(229, 114)},
    }};
    // at throws std::out_of_range for any number outside 1 to 3.
    return types.at(envelopeType - 1);
}
