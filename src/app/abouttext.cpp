/*
 * Builds the text of the About box. It holds the program name and version, a rights line, the
 * credit and licence for the postcode data, and a note that label-sheet templates are read at run
 * time from a system package rather than shipped. The version comes from the TAMRELO_VERSION
 * macro, which the build must define, and fills the single %1 placeholder.
 */
#include "app/abouttext.h"

namespace AboutText {

QString text()
{
    return QStringLiteral("Tamrelo – borítékcímző program\n"
                          "Változat: %1\n"
                          "\n"
                          "© A Tamrelo fejlesztői. Minden jog fenntartva.\n"
                          "\n"
                          "Irányítószám-adatok: GeoNames (geonames.org), CC BY 4.0\n"
                          "https://creativecommons.org/licenses/by/4.0/\n"
                          "A program az adatokból csak az irányítószámokat és a települések "
                          "nevét használja. Az adatok tájékoztató jellegűek, és úgy, ahogy "
                          "vannak, minden garancia nélkül kerülnek a programba: ezért az "
                          "eltérés csak figyelmeztetés, sosem hiba.\n"
                          "\n"
                          "Címkeívek: a gLabels címkesablon-adatbázisa, © Jim Evins és a "
                          "közreműködők, MIT-licenc (https://github.com/jimevins/glabels-qt). "
                          "A program nem tartalmazza: futás közben olvassa a Debian "
                          "glabels-data csomagjából.")
        .arg(QStringLiteral(TAMRELO_VERSION));
}

} // namespace AboutText
