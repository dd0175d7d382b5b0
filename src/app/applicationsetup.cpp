#include "applicationsetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ApplicationSetup {

void apply(QTranslator &translator)
{
    QCoreApplication::setApplicationName(QStringLiteral("tamrelo"));
    QCoreApplication::setOrganizationName(QStringLiteral("tamrelo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAMRELO_VERSION));

    QLocale::setDefault(QLocale(QLocale::Hungarian, QLocale::Hungary));
    if (translator.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

} // namespace ApplicationSetup
