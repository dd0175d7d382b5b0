#include "app/applicationsetup.h"
#include "app/mainwindow.h"
#include "app/qtuserdialogs.h"
#include "files/codepage.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    ApplicationSetup::apply(qtTranslator);

    QtUserDialogs dialogs;
    if (!ApplicationSetup::codePageWorks(dialogs, CodePage::isAvailable()))
        return 1;
    MainWindow window(dialogs);
    dialogs.setParent(&window);
    window.show();
    return QApplication::exec();
}
