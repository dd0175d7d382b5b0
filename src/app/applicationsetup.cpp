/*
 * Start-up takes two steps, both before any data file is touched. apply fixes the names and the
 * language. codePageWorks turns the caller's code-page test into a yes or no, with an error box on
 * no.
 */
#include "app/applicationsetup.h"

#include "app/messageboxes.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ApplicationSetup {

void apply(QTranslator &translator)
{
    // No organisation name: the settings and the cache are ~/.config/tamrelo and
    // ~/.cache/tamrelo, one level, not tamrelo/tamrelo.
    QCoreApplication::setApplicationName(QStringLiteral("tamrelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMRELO_VERSION));
    // This lets the desktop match the program's windows to its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("hu.tamrelo.Tamrelo"));

    // The default locale must be set before loading, because load is given QLocale(), which is
    // this default.
    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    // When no qtbase translation is found, the program runs on with Qt's untranslated texts and
    // gives no message.
    if (translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

bool codePageWorks(MessageBoxes &messages, bool available)
{
    // Whether the code page is available is decided by the caller. This only reports it.
    if (!available) {
        messages.error(QStringLiteral(
            "A program nem találja a Windows-1250 (közép-európai) kódlapot, amelyben az "
            "adatfájlok a szöveget tárolják, ezért nem indulhat el: a fájlokba írt ékezetes "
            "betűk elvesznének."));
    }
    return available;
}

} // namespace ApplicationSetup
