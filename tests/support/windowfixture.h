#pragma once

#include "app/mainwindow.h"
#include "support/scripteddialogs.h"
#include "support/workdir.h"

#include <QStringList>
#include <functional>

class AddressListView;
class ClickablePicture;
class DimensionsDialog;
class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The object names of each half's address boxes, in the order of their texts.
inline const QStringList senderBoxNames{"Text1", "Text2", "Text3", "Text4"};
inline const QStringList recipientBoxNames{"Text6", "Text7", "Text8", "Text9", "Text10"};

// A text as a box shows it after reading it from a field of the given width.
QString padded(const QString &text, int width);
// The 134 bytes of the address record holding the texts.
QByteArray addressRecordBytes(const AddressRecord::Texts &texts);

// The main window over a fresh working folder that holds the given files before the window
// starts, with its questions answered from a script. Controls are reached by their object
// names, as the control table gives them.
struct WindowFixture {
    explicit WindowFixture(const WorkDir::Files &files = {});

    // Shows the window and waits until it is active, for real keys and clicks.
    void show();

    QLineEdit *box(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QRadioButton *option(int index) const;
    AddressListView *list(const QString &name) const;
    ClickablePicture *picture(const QString &name) const;
    QAction *exitItem() const;

    QStringList texts(const QStringList &boxNames) const;
    void setTexts(const QStringList &boxNames, const QStringList &texts) const;
    // Clicks line row of a list with the mouse, with Ctrl or Shift held when given.
    void clickLine(const QString &listName, int row, Qt::KeyboardModifiers modifiers = {}) const;

    // Clicks the print button and answers the question that follows with answer.
    void print(MessageBoxes::Answer answer);
    // The next print dialog is answered OK, printing into a PDF file at path.
    void printDialogWritesPdf(const QString &path);
    // Clicks an envelope picture, acts on the dimensions dialog once it is open, and returns
    // when the dialog has closed (it is cancelled if act leaves it open).
    void clickPicture(const QString &name, const std::function<void(DimensionsDialog *)> &act);

    WorkDir dir;
    ScriptedDialogs dialogs;
    MainWindow window{dialogs.all()};
};
