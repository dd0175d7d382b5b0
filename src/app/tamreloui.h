#pragma once

#include <QString>
#include <array>

class AddressListView;
class ClickablePicture;
class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls of the main window at their fixed places, built in code the way a form
// designer would: every place is given in twips and converted at 15 twips a pixel.
struct TamreloUi {
    void setupUi(QMainWindow *window);

    // Client area of the window at its design size, in pixels.
    static constexpr int clientWidth = 8670 / 15;
    static constexpr int clientHeight = 5865 / 15;

    QAction *mnu_kilep = nullptr;

    QLineEdit *Text1 = nullptr;
    QLineEdit *Text2 = nullptr;
    QLineEdit *Text3 = nullptr;
    QLineEdit *Text4 = nullptr;
    QPushButton *cmdSajatFelvesz = nullptr;
    QPushButton *Command3D1 = nullptr;
    QPushButton *cmd_felado_keres = nullptr;
    QLineEdit *Text12 = nullptr;
    AddressListView *List1 = nullptr;

    std::array<QRadioButton *, 3> Option1{};
    std::array<ClickablePicture *, 2> Image1{};
    ClickablePicture *Image2 = nullptr;
    QPushButton *cmd_nyomtat = nullptr;
    QPushButton *cmd_cmodosit = nullptr;
    QPushButton *cmdCimzettFelvesz = nullptr;
    ClickablePicture *cmd_konvert = nullptr;

    AddressListView *List2 = nullptr;
    QPushButton *cmd_cimzett_keres = nullptr;
    QLineEdit *Text11 = nullptr;
    QLineEdit *Text6 = nullptr;
    QLineEdit *Text7 = nullptr;
    QLineEdit *Text8 = nullptr;
    QLineEdit *Text9 = nullptr;
    QLineEdit *Text10 = nullptr;
    QPushButton *Command3D2 = nullptr;

private:
    void setupSenderHalf(QWidget *client);
    void setupEnvelopeTypes(QWidget *client);
    void setupRecipientHalf(QWidget *client);
    void setTabOrder();
};
