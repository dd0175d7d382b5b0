// Starts the program's main window or a bare Qt window, lets the first frame be drawn, prints the
// process's peak resident memory in kB and quits: what a user waits for at start. The bare window
// is empty ("empty") or shows one line of text ("text"): the first text any window shows loads
// the system's font database, which takes most of a start.
#include "app/applicationsetup.h"
#include "app/mainwindow.h"
#include "app/qtfilechooser.h"
#include "app/qtlongwork.h"
#include "app/qtmessageboxes.h"
#include "app/qtprintdialogs.h"
#include "app/userdialogs.h"
#include "benchsupport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <QTranslator>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString which = app.arguments().value(1);
    QTranslator translator;
    QtMessageBoxes messages;
    QtFileChooser files;
    QtPrintDialogs printing;
    QtLongWork work;
    std::unique_ptr<QMainWindow> window;
    if (which == QStringLiteral("program")) {
        ApplicationSetup::apply(translator);
        window = std::make_unique<MainWindow>(UserDialogs{messages, files, printing, work});
    } else {
        window = std::make_unique<QMainWindow>();
        if (which == QStringLiteral("text"))
            window->setCentralWidget(new QLabel(QStringLiteral("Borítékcímző")));
        window->resize(578, 409);
    }
    window->show();
    // Posted after the first paint request, so the window has been drawn once when it runs.
    QTimer::singleShot(0, &app, [] {
        std::printf("%lld\n", peakResidentBytes() / 1024);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
