#pragma once

#include "app/textboxgroup.h"

#include <QString>
#include <array>

class AddressListView;
class ClickablePicture;
class QAction;
class QLabel;
class QMainWindow;
class QMenu;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls of the main window at their fixed places, built in code the way a form designer
// would: every place is given in twips and converted at 15 twips a pixel. Each control keeps its
// object name from the control table, so the table and the code can be read side by side:
//
//   member                    object name            what it is
//   exitAction                mnu_kilep              the "Kilépés" menu item
//   senderBoxes[0-3]          Text1 to Text4         the sender's name, second name, town, street
//   senderName                Text1                  senderBoxes[0]
//   storeOwnAddressButton     cmdSajatFelvesz        "Felvesz" under the sender lines
//   clearSenderButton         Command3D1             "Mezők törlése" on the sender side
//   recallOwnAddressButton    cmd_felado_keres       "Saját cím"
//   senderSearch              Text12                 the sender side's "Keresendő"
//   senderList                List1
//   envelopeTypeOptions[0-2]  Option1_0 to Option1_2 the envelope types' round buttons
//   envelopePictures[0-2]     Image1_0, Image1_1, Image2
//   printButton               cmd_nyomtat
//   modifyRecipientButton     cmd_cmodosit           "Módosít"
//   addRecipientButton        cmdCimzettFelvesz      "Felvesz" on the recipient side
//   legacyImportBox           cmd_konvert            the box below the client area
//   recipientList             List2
//   fullListButton            cmd_cimzett_keres      "Teljes lista"
//   recipientSearch           Text11                 the recipient side's "Keresendő"
//   recipientBoxes[0-4]       Text6 to Text10        name, second name, town, street, postcode
//   recipientName             Text6                  recipientBoxes[0]
//   recipientTown             Text8                  recipientBoxes[2]
//   recipientPostcode         Text10                 recipientBoxes[4]
//   clearRecipientButton      Command3D2             "Mezők törlése" on the recipient side
//
// The commands beyond the control table live in menus to the right of "Kilépés", all made in
// setupMenus: the "Boríték" menu's previewAction ("Előnézet..."), testPrintAction
// ("Próbanyomat sima papírra..."), selectionPrintAction ("Borítékok a kijelölt
// címzetteknek..."), waitingPrintAction ("Várakozó borítékok nyomtatása...") and
// printerSetupAction ("Nyomtatók és borítékok..."), the "Címkék"
// menu's selectionLabelsAction, bookLabelsAction and senderLabelsAction, the "Címtár"
// menu's undoAction ("Visszavonás", named by the change it takes back), versionsAction
// ("Korábbi változatok..."), deleteAction ("Törlés..."), importAction
// ("Importálás..."), exportAction ("Exportálás..."), checkAction ("Címjegyzék
// ellenőrzése...") and duplicatesAction ("Ismétlődő címek keresése..."), and, last, the "Súgó"
// menu's aboutAction ("Névjegy..."). The label selectionCount, in the free space left of "Teljes
// lista", tells how many recipients are selected while there are several.
//
// Labels and the dividing line carry their names too (Label1_0, Label2_5, Line1 and so on) but no
// member holds them, as nothing changes them.
struct MainWindowForm {
    void setupUi(QMainWindow *window);

    // The envelope type whose option button is selected, 0 when none is.
    int chosenEnvelopeType() const;
    // Leaves no option button selected.
    void clearEnvelopeTypeOptions();
    // Where on the screen the recipient boxes and "Módosít" are, with which a record is corrected.
    QRect recipientCorrectionArea() const;

    // Client area of the window at its design size, in pixels.
    static constexpr int clientWidth = 8670 / 15;
    static constexpr int clientHeight = 5865 / 15;

    QAction *exitAction = nullptr;
    QAction *previewAction = nullptr;
    QAction *testPrintAction = nullptr;
    QAction *deleteAction = nullptr;
    QAction *importAction = nullptr;
    QAction *exportAction = nullptr;
    QAction *selectionPrintAction = nullptr;
    QAction *waitingPrintAction = nullptr;
    QAction *printerSetupAction = nullptr;
    QAction *undoAction = nullptr;
    QAction *versionsAction = nullptr;
    QMenu *envelopeMenu = nullptr;
    QMenu *labelMenu = nullptr;
    QAction *selectionLabelsAction = nullptr;
    QAction *bookLabelsAction = nullptr;
    QAction *senderLabelsAction = nullptr;
    QMenu *addressBookMenu = nullptr;
    QAction *checkAction = nullptr;
    QAction *duplicatesAction = nullptr;
    QAction *aboutAction = nullptr;

    TextBoxGroup<4> senderBoxes;
    TextBox *senderName = nullptr;
    QPushButton *storeOwnAddressButton = nullptr;
    QPushButton *clearSenderButton = nullptr;
    QPushButton *recallOwnAddressButton = nullptr;
    TextBox *senderSearch = nullptr;
    AddressListView *senderList = nullptr;

    // Indexed by envelope type - 1.
    std::array<QRadioButton *, 3> envelopeTypeOptions{};
    std::array<ClickablePicture *, 3> envelopePictures{};
    QPushButton *printButton = nullptr;
    QPushButton *modifyRecipientButton = nullptr;
    QPushButton *addRecipientButton = nullptr;
    ClickablePicture *legacyImportBox = nullptr;

    AddressListView *recipientList = nullptr;
    QLabel *selectionCount = nullptr;
    QPushButton *fullListButton = nullptr;
    TextBox *recipientSearch = nullptr;
    TextBoxGroup<5> recipientBoxes;
    TextBox *recipientName = nullptr;
    TextBox *recipientTown = nullptr;
    TextBox *recipientPostcode = nullptr;
    QPushButton *clearRecipientButton = nullptr;

private:
    void setupMenus(QMainWindow *window);
    void setupSenderHalf(QWidget *client);
    void setupEnvelopeTypes(QWidget *client);
    void setupRecipientHalf(QWidget *client);
    void setTabOrder();
};
