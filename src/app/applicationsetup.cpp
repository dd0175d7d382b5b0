#include "app/applicationsetup.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ApplicationSetup {

void apply(QTranslator &translator)
{
    QCoreApplication::setApplicationName(QStringLiteral("tamrelo"));
    QCoreApplication::setOrganizationName(QStringLiteral("tamrelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMRELO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("hu.tamrelo.Tamrelo"));

    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    if (translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace ApplicationSetup
