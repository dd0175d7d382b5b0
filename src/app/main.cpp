#include "app/applicationsetup.h"
#include "app/mainwindow.h"
#include "app/qtuserdialogs.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    ApplicationSetup::apply(qtTranslator);

    QtUserDialogs dialogs;
    MainWindow window(dialogs);
    dialogs.setParent(&window);
    window.show();
    return QApplication::exec();
}
