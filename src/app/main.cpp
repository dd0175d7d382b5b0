/*
 * Builds the application and applies the setup with its translator. It stops with exit code 1 when
 * ApplicationSetup::codePageWorks reports against the code page; otherwise it hands the four Qt
 * dialog providers to the main window and runs the event loop.
 */
#include "app/applicationsetup.h"
#include "app/mainwindow.h"
#include "app/qtfilechooser.h"
#include "app/qtlongwork.h"
#include "app/qtmessageboxes.h"
#include "app/qtprintdialogs.h"
#include "app/userdialogs.h"
#include "files/codepage.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    ApplicationSetup::apply(qtTranslator);

    QtMessageBoxes messages;
    if (!ApplicationSetup::codePageWorks(messages, CodePage::isAvailable()))
        return 1;
    QtFileChooser files;
    QtPrintDialogs printing;
    QtLongWork work;
    MainWindow window(UserDialogs{messages, files, printing, work});
    // The window is built from references to the providers, so they can be parented to it only
    // once it exists.
    messages.setParent(&window);
    files.setParent(&window);
    printing.setParent(&window);
    work.setParent(&window);
    window.show();
    return QApplication::exec();
}
