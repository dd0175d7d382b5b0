/*
 * Builds the main window over a prepared working folder with scripted dialogs. It finds controls
 * by object name and adds helpers for clicking lines, buttons and pictures and for scripting print
 * answers. Lookups return null for an unknown name, and texts and setTexts use the box without
 * checking, so every name they get must exist.
 */
#include "support/windowfixture.h"

#include "app/addresslistview.h"
#include "app/clickablepicture.h"
#include "app/dimensionsdialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

QString padded(const QString &text, int width)
{
    // leftJustified only pads here; a longer text stays whole.
    return text.leftJustified(width, u' ');
}

QByteArray addressRecordBytes(const AddressRecord::Texts &texts)
{
    return AddressRecord::fromTexts(texts).toBytes();
}

// Members start in declaration order, so the folder and its files exist, and the dialogs too,
// before the window is built.
WindowFixture::WindowFixture(const WorkDir::Files &files)
    : dir(files)
{
}

void WindowFixture::show()
{
    window.show();
    // A failing QVERIFY returns from show only; the test records the failure and goes on.
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

QLineEdit *WindowFixture::box(const QString &name) const
{
    return window.findChild<QLineEdit *>(name);
}

QPushButton *WindowFixture::button(const QString &name) const
{
    return window.findChild<QPushButton *>(name);
}

QRadioButton *WindowFixture::option(int index) const
{
    return window.findChild<QRadioButton *>(QStringLiteral("Option1_%1").arg(index));
}

AddressListView *WindowFixture::list(const QString &name) const
{
    return window.findChild<AddressListView *>(name);
}

ClickablePicture *WindowFixture::picture(const QString &name) const
{
    return window.findChild<ClickablePicture *>(name);
}

QAction *WindowFixture::exitItem() const
{
    return window.findChild<QAction *>(QStringLiteral("mnu_kilep"));
}

QStringList WindowFixture::texts(const QStringList &boxNames) const
{
    QStringList result;
    for (const QString &name : boxNames)
        result.append(box(name)->text());
    return result;
}

void WindowFixture::setTexts(const QStringList &boxNames, const QStringList &texts) const
{
    // texts.value gives an empty string past its end, so a shorter list clears the remaining
    // boxes.
    for (qsizetype i = 0; i < boxNames.size(); ++i)
        box(boxNames[i])->setText(texts.value(i));
}

void WindowFixture::clickLine(const QString &listName, int row,
                              Qt::KeyboardModifiers modifiers) const
{
    AddressListView *view = list(listName);
    // Item views take mouse input on their viewport, so the click goes there, at the centre of the
    // row's first cell.
    const QRect rect = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, rect.center());
}

void WindowFixture::print(MessageBoxes::Answer answer)
{
    // The question comes while click runs, so its answer must be queued first.
    dialogs.answer({answer});
    button(QStringLiteral("cmd_nyomtat"))->click();
}

void WindowFixture::printDialogWritesPdf(const QString &path)
{
    dialogs.answerPrintDialog([path](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    });
}

void WindowFixture::clickPicture(const QString &name,
                                 const std::function<void(DimensionsDialog *)> &act)
{
    // mouseClick does not return while the modal dialog is open, so the action is queued to run
    // from the dialog's event loop.
    QTimer::singleShot(0, &window, [act] {
        auto *dialog = qobject_cast<DimensionsDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
        // Rejecting a dialog that act left open ends its loop, letting the click return.
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(picture(name), Qt::LeftButton);
}
