#include "applicationsetup.h"
#include "qtuserdialogs.h"
#include "tamrelo.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    ApplicationSetup::apply(qtTranslator);

    QtUserDialogs dialogs;
    tamrelo window(dialogs);
    dialogs.setParent(&window);
    window.show();
    return QApplication::exec();
}
