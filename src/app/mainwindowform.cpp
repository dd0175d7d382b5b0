/*
 * Builds every control of the main window in code, at fixed places, and keeps pointers to them in
 * MainWindowForm fields for MainWindow to connect and read. setupUi names and titles the window,
 * then builds the menus, then a central widget filled in three parts, then the tab order. It
 * finally sizes the window to the client area plus the menu bar. Helpers in the anonymous
 * namespace name, place and style each control, and two tables drive the address lines, so each
 * box and its label are made together and the boxes form one TextBoxGroup. The order matters:
 * setupRecipientHalf uses an action made by setupMenus, and setTabOrder uses controls from every
 * part.
 */
#include "app/mainwindowform.h"

#include "app/addresslistview.h"
#include "app/clickablepicture.h"
#include "app/envelopepictures.h"
#include "app/textbox.h"
#include "app/twips.h"
#include "app/windowfonts.h"
#include "envelope/envelopetype.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Returns the same pointer with its own type, so callers can go on styling the concrete control.
template <typename Control>
Control *place(Control *control, const QString &name, const QRect &geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// Labels default to top-left alignment unless a caller asks otherwise.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
              const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *control = place(new QLabel(text, parent), name, geometry);
    control->setFont(font);
    control->setAlignment(alignment);
    return control;
}

QLabel *blueLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    // Pure blue is set as the palette's WindowText colour, over the bold975 font.
    QLabel *control = label(parent, name, text, geometry, WindowFonts::bold975());
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    control->setPalette(palette);
    return control;
}

TextBox *textBox(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font,
                 const QString &accessibleName,
                 TextBox::FocusSelection selection = TextBox::FocusSelection::Standard)
{
    // The focus selection is fixed when the TextBox is constructed, so it is passed in here and
    // never set afterwards.
    auto *control = place(new TextBox(selection, parent), name, geometry);
    control->setFont(font);
    control->setAccessibleName(accessibleName);
    return control;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &text,
                    const QRect &geometry, const QFont &font, const QString &toolTip = {})
{
    auto *control = place(new QPushButton(text, parent), name, geometry);
    control->setFont(font);
    control->setToolTip(toolTip);
    // Every button has autoDefault off, so none becomes a default button when it gets the focus.
    control->setAutoDefault(false);
    return control;
}

void makeRed(QPushButton *button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(255, 0, 0));
    button->setPalette(palette);
    // The background is auto-filled as well, so the Button colour is painted behind the button.
    button->setAutoFillBackground(true);
}

AddressListView *sortedList(QWidget *parent, const QString &name, const QRect &geometry,
                            const QString &accessibleName)
{
    // No selection mode is set here; the recipient list gets extended selection later.
    auto *control = place(new AddressListView(parent), name, geometry);
    control->setAccessibleName(accessibleName);
    return control;
}

ClickablePicture *picture(QWidget *parent, const QString &name, const QPixmap &pixmap,
                          const QRect &geometry, int envelopeType)
{
    auto *control = place(new ClickablePicture(parent), name, geometry);
    control->setPixmap(pixmap);
    // Both the tooltip and the accessible name come from the envelope type numbered 1 to 3.
    control->setToolTip(EnvelopeType::byNumber(envelopeType).pictureTooltip);
    control->setAccessibleName(EnvelopeType::byNumber(envelopeType).name);
    return control;
}

// One line of an address: its box and the label beside it, at their places in twips.
struct AddressLine {
    const char *boxName;
    QRect boxPlace;
    const char *accessibleName;
    const char *labelName;
    const char *labelText;
    QRect labelPlace;
};

// Table order is the order of the TextBoxGroup, so sender index 0 is the name, taken as
// senderName.
const std::array<AddressLine, 4> senderLines{{
    {"Text1", Twips::rect(240, 300, 2925, 315), "Feladó neve", "Label2_0", "név",
     Twips::rect(3240, 360, 435, 255)},
    {"Text2", Twips::rect(240, 630, 2925, 285), "Feladó második névsora", "Label2_1", "név",
     Twips::rect(3240, 660, 375, 255)},
    {"Text3", Twips::rect(240, 990, 2655, 315), "Feladó helysége", "Label2_2", "helység",
     Twips::rect(2940, 1020, 705, 255)},
    {"Text4", Twips::rect(240, 1320, 2655, 285), "Feladó címe", "Label2_3", "cím",
     Twips::rect(2940, 1350, 435, 255)},
}};

// Index 0 is the name, 2 the town and 4 the postcode, as setupRecipientHalf takes them; the
// postcode's box is narrower and taller than the others.
const std::array<AddressLine, 5> recipientLines{{
    {"Text6", Twips::rect(6060, 4080, 2355, 315), "Címzett neve", "Label2_5", "név",
     Twips::rect(5100, 4110, 915, 255)},
    {"Text7", Twips::rect(6060, 4410, 2355, 285), "Címzett második névsora", "Label2_6", "név",
     Twips::rect(5070, 4440, 915, 255)},
    {"Text8", Twips::rect(6060, 4770, 2355, 315), "Címzett helysége", "Label2_7", "helység",
     Twips::rect(5100, 4830, 915, 255)},
    {"Text9", Twips::rect(6060, 5100, 2355, 285), "Címzett címe", "Label2_8", "cím",
     Twips::rect(5100, 5130, 915, 255)},
    {"Text10", Twips::rect(6075, 5445, 1245, 360), "Címzett irányítószáma", "Label2_9", "ir. szám",
     Twips::rect(5085, 5490, 915, 255)},
}};

// Makes one box and one label per table line, in order. The box gets the regular font and the
// given focus selection; the label gets formFont and the given alignment. Only the boxes are
// returned; the labels stay as children of client.
template <std::size_t N>
TextBoxGroup<N> addressBoxes(QWidget *client, const std::array<AddressLine, N> &lines,
                             TextBox::FocusSelection selection, Qt::Alignment labelAlignment)
{
    std::array<TextBox *, N> boxes{};
    for (std::size_t i = 0; i < N; ++i) {
        const AddressLine &line = lines[i];
        boxes[i] =
            textBox(client, QString::fromUtf8(line.boxName), line.boxPlace, WindowFonts::regular(),
                    QString::fromUtf8(line.accessibleName), selection);
        label(client, QString::fromUtf8(line.labelName), QString::fromUtf8(line.labelText),
              line.labelPlace, WindowFonts::formFont(), labelAlignment);
    }
    return TextBoxGroup<N>(boxes);
}

// A command of a menu, reached by its shortcut from anywhere in the window.
QAction *command(QMenu *menu, const QString &caption, const QString &name,
                 const QKeySequence &shortcut = {})
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

void MainWindowForm::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("tamrelo"));
    window->setWindowTitle(QStringLiteral("Tamrelo program"));
    window->setWindowIcon(EnvelopePictures::windowIcon());
    window->setFont(WindowFonts::formFont());

    setupMenus(window);

    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    window->setCentralWidget(client);
    setupSenderHalf(client);
    setupEnvelopeTypes(client);
    setupRecipientHalf(client);
    setTabOrder();

    // clientWidth and clientHeight cover only the central area, so the menu bar's height is added
    // on top.
    window->resize(clientWidth, clientHeight + window->menuBar()->sizeHint().height());
}

int MainWindowForm::chosenEnvelopeType() const
{
    // Gives the number (1 to 3) of the first checked option, or 0 when none is checked, as after
    // clearEnvelopeTypeOptions.
    for (int envelopeType = 1; envelopeType <= 3; ++envelopeType) {
        if (envelopeTypeOptions[envelopeType - 1]->isChecked())
            return envelopeType;
    }
    return 0;
}

QRect MainWindowForm::recipientCorrectionArea() const
{
    // The button's rectangle is joined with each recipient box, all in the coordinates of their
    // common parent client. The result is then shifted to screen coordinates by client's global
    // position.
    QRect area = modifyRecipientButton->geometry();
    for (const QLineEdit *box : recipientBoxes)
        area |= box->geometry();
    return area.translated(modifyRecipientButton->parentWidget()->mapToGlobal(QPoint()));
}

void MainWindowForm::clearEnvelopeTypeOptions()
{
    // A checked auto-exclusive radio button cannot be unchecked on its own, so exclusivity is
    // switched off around each setChecked(false).
    for (QRadioButton *option : envelopeTypeOptions) {
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void MainWindowForm::setupMenus(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    // The exit command is an action placed directly on the menu bar, not inside a menu.
    exitAction = bar->addAction(QStringLiteral("&Kilépés"));
    exitAction->setObjectName(QStringLiteral("mnu_kilep"));

    envelopeMenu = bar->addMenu(QStringLiteral("&Boríték"));
    envelopeMenu->setObjectName(QStringLiteral("envelopeMenu"));
    previewAction = command(envelopeMenu, QStringLiteral("&Előnézet..."),
                            QStringLiteral("previewAction"), Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    testPrintAction = command(envelopeMenu, QStringLiteral("&Próbanyomat sima papírra..."),
                              QStringLiteral("testPrintAction"));
    selectionPrintAction =
        command(envelopeMenu, QStringLiteral("&Borítékok a kijelölt címzetteknek..."),
                QStringLiteral("selectionPrintAction"), Qt::CTRL | Qt::SHIFT | Qt::Key_P);
    // Stays disabled until showSelectionCount sees at least one selected row.
    selectionPrintAction->setEnabled(false);
    waitingPrintAction = command(envelopeMenu, QStringLiteral("&Várakozó borítékok nyomtatása..."),
                                 QStringLiteral("waitingPrintAction"));
    // Enabled only by the menu's aboutToShow handler, while a print job is open.
    waitingPrintAction->setEnabled(false);
    envelopeMenu->addSeparator();
    printerSetupAction = command(envelopeMenu, QStringLiteral("&Nyomtatók és borítékok..."),
                                 QStringLiteral("printerSetupAction"));

    labelMenu = bar->addMenu(QStringLiteral("Cí&mkék"));
    labelMenu->setObjectName(QStringLiteral("labelMenu"));
    selectionLabelsAction = command(labelMenu, QStringLiteral("Címkék a &kijelölt címzetteknek..."),
                                    QStringLiteral("selectionLabelsAction"));
    selectionLabelsAction->setEnabled(false);
    bookLabelsAction = command(labelMenu, QStringLiteral("Címkék a &teljes címjegyzékből..."),
                               QStringLiteral("bookLabelsAction"));
    senderLabelsAction = command(labelMenu, QStringLiteral("&Feladócímkék..."),
                                 QStringLiteral("senderLabelsAction"));

    addressBookMenu = bar->addMenu(QStringLiteral("&Címtár"));
    addressBookMenu->setObjectName(QStringLiteral("addressBookMenu"));
    // Ctrl+Z reaches it only outside the text boxes, which take it to undo typing.
    undoAction = command(addressBookMenu, QStringLiteral("&Visszavonás"),
                         QStringLiteral("undoAction"), QKeySequence::Undo);
    // Starts disabled until HistoryCommands turns it on.
    undoAction->setEnabled(false);
    versionsAction = command(addressBookMenu, QStringLiteral("&Korábbi változatok..."),
                             QStringLiteral("versionsAction"));
    addressBookMenu->addSeparator();
    deleteAction = command(addressBookMenu, QStringLiteral("&Törlés..."),
                           QStringLiteral("deleteAction"), QKeySequence::Delete);
    addressBookMenu->addSeparator();
    importAction =
        command(addressBookMenu, QStringLiteral("&Importálás..."), QStringLiteral("importAction"));
    exportAction =
        command(addressBookMenu, QStringLiteral("&Exportálás..."), QStringLiteral("exportAction"));
    addressBookMenu->addSeparator();
    checkAction = command(addressBookMenu, QStringLiteral("&Címjegyzék ellenőrzése..."),
                          QStringLiteral("checkAction"));
    duplicatesAction = command(addressBookMenu, QStringLiteral("Ismétlődő címek kere&sése..."),
                               QStringLiteral("duplicatesAction"));

    QMenu *helpMenu = bar->addMenu(QStringLiteral("&Súgó"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    aboutAction = command(helpMenu, QStringLiteral("&Névjegy..."), QStringLiteral("aboutAction"));
    // AboutRole lets Qt move the command to the application menu on platforms that have one.
    aboutAction->setMenuRole(QAction::AboutRole);
}

void MainWindowForm::setupSenderHalf(QWidget *client)
{
    const QFont regular = WindowFonts::regular();
    const QFont formFont = WindowFonts::formFont();
    blueLabel(client, QStringLiteral("Label1_0"), QStringLiteral("Feladó"),
              Twips::rect(660, 60, 1185, 255));
    // Sender boxes select nothing on focus, while recipient boxes select their whole text; labels
    // here are left-aligned, and right-aligned on the recipient side.
    senderBoxes = addressBoxes(client, senderLines, TextBox::FocusSelection::None,
                               Qt::AlignLeft | Qt::AlignTop);
    senderName = senderBoxes[0];

    storeOwnAddressButton =
        button(client, QStringLiteral("cmdSajatFelvesz"), QStringLiteral("Felvesz"),
               Twips::rect(225, 1620, 870, 285), regular, QStringLiteral("Saját cím felvétele."));
    makeRed(storeOwnAddressButton);
    clearSenderButton =
        button(client, QStringLiteral("Command3D1"), QStringLiteral("Mezők törlése"),
               Twips::rect(1170, 1620, 1155, 300), regular);
    recallOwnAddressButton = button(client, QStringLiteral("cmd_felado_keres"),
                                    QStringLiteral("Saját cím"), Twips::rect(225, 1980, 1155, 330),
                                    formFont, QStringLiteral("Saját cím beolvasása feladónak."));

    label(client, QStringLiteral("Label2_11"), QStringLiteral("Keresendő"),
          Twips::rect(60, 2580, 795, 255), regular, Qt::AlignRight | Qt::AlignTop);
    senderSearch = textBox(client, QStringLiteral("Text12"), Twips::rect(900, 2580, 1755, 285),
                           regular, QStringLiteral("Keresendő feladó"));
    senderList = sortedList(client, QStringLiteral("List1"), Twips::rect(240, 2940, 2415, 2790),
                            QStringLiteral("Feladók listája"));

    // This rectangle is given in plain pixels, not through Twips::rect like the rest.
    auto *line = place(new QFrame(client), QStringLiteral("Line1"), QRect(257, 6, 3, 376));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(3);
}

void MainWindowForm::setupEnvelopeTypes(QWidget *client)
{
    const QFont regular = WindowFonts::regular();
    const QFont formFont = WindowFonts::formFont();
    QLabel *hint =
        label(client, QStringLiteral("Label3"),
              QStringLiteral("Beállításhoz klikkelj a beállítani kívánt borítékra"),
              Twips::rect(4005, 135, 1995, 465), regular, Qt::AlignHCenter | Qt::AlignTop);
    hint->setWordWrap(true);

    // Top edges of the three options in twips; index i is envelope type i + 1.
    const std::array<int, 3> optionTops{765, 1395, 2100};
    for (int i = 0; i < 3; ++i) {
        // All three options carry the same text and differ only by object name (Option1_0 to
        // Option1_2) and accessible name.
        auto *option =
            place(new QRadioButton(QStringLiteral("Option1"), client),
                  QStringLiteral("Option1_%1").arg(i), Twips::rect(4410, optionTops[i], 195, 240));
        option->setFont(formFont);
        option->setAccessibleName(EnvelopeType::byNumber(i + 1).name);
        envelopeTypeOptions[i] = option;
    }
    // Type 1 starts checked, matching the chooseEnvelopeType(1) that MainWindow::load calls.
    envelopeTypeOptions[0]->setChecked(true);

    envelopePictures[0] =
        picture(client, QStringLiteral("Image1_0"), EnvelopePictures::normalEnvelope(),
                Twips::rect(4770, 675, 540, 375), 1);
    envelopePictures[1] =
        picture(client, QStringLiteral("Image1_1"), EnvelopePictures::c5Envelope(),
                Twips::rect(4770, 1170, 510, 720), 2);
    envelopePictures[2] =
        picture(client, QStringLiteral("Image2"), EnvelopePictures::chequeEnvelope(),
                Twips::rect(4740, 2010, 795, 390), 3);

    printButton = button(client, QStringLiteral("cmd_nyomtat"), QStringLiteral("&Nyomtatás"),
                         Twips::rect(3195, 3105, 1515, 810), formFont);
    modifyRecipientButton = button(client, QStringLiteral("cmd_cmodosit"),
                                   QStringLiteral("Módosít"), Twips::rect(4140, 5085, 840, 285),
                                   formFont, QStringLiteral("Kijelölt címzett módosítása."));
    addRecipientButton =
        button(client, QStringLiteral("cmdCimzettFelvesz"), QStringLiteral("Felvesz"),
               Twips::rect(4140, 5490, 870, 285), regular, QStringLiteral("Címzett felvétele."));
    makeRed(addRecipientButton);

    legacyImportBox = place(new ClickablePicture(client), QStringLiteral("cmd_konvert"),
                            Twips::rect(570, 6450, 1575, 585));
    legacyImportBox->setFrameStyle(QFrame::Box | QFrame::Plain);
    legacyImportBox->setLineWidth(1);
    // StrongFocus lets the frame take the keyboard focus, so it can sit in the tab order like a
    // button.
    legacyImportBox->setFocusPolicy(Qt::StrongFocus);
    legacyImportBox->setAccessibleName(QStringLiteral("Régi címállomány átvétele"));
}

void MainWindowForm::setupRecipientHalf(QWidget *client)
{
    const QFont regular = WindowFonts::regular();
    const QFont formFont = WindowFonts::formFont();
    const auto right = Qt::AlignRight | Qt::AlignTop;
    blueLabel(client, QStringLiteral("Label1_1"), QStringLiteral("Címzett"),
              Twips::rect(6570, 30, 1185, 285));
    recipientList = sortedList(client, QStringLiteral("List2"), Twips::rect(6030, 300, 2445, 2985),
                               QStringLiteral("Címzettek listája"));
    // Extended selection lets several recipients be chosen for deleting, batch printing and
    // labels.
    recipientList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Delete deletes while the list has the focus; in a text box it deletes a letter.
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    // A widget-context shortcut fires only on a widget the action is added to, so the action is
    // added to the list.
    recipientList->addAction(deleteAction);
    // In the free space left of "Teljes lista"; shown while several lines are selected.
    selectionCount =
        label(client, QStringLiteral("selectionCount"), QString(),
              Twips::rect(4800, 3360, 2430, 315), regular, Qt::AlignRight | Qt::AlignVCenter);
    fullListButton =
        button(client, QStringLiteral("cmd_cimzett_keres"), QStringLiteral("&Teljes lista"),
               Twips::rect(7290, 3360, 1095, 315), formFont);
    label(client, QStringLiteral("Label2_10"), QStringLiteral("Keresendő"),
          Twips::rect(5070, 3780, 915, 255), regular, right);
    recipientSearch = textBox(client, QStringLiteral("Text11"), Twips::rect(6060, 3720, 2355, 285),
                              regular, QStringLiteral("Keresendő címzett"));
    recipientBoxes =
        addressBoxes(client, recipientLines, TextBox::FocusSelection::WholeText, right);
    recipientName = recipientBoxes[0];
    recipientTown = recipientBoxes[2];
    recipientPostcode = recipientBoxes[4];
    // The postcode alone gets the bold font, set after addressBoxes gave every box the regular
    // one.
    recipientPostcode->setFont(WindowFonts::bold975());
    clearRecipientButton =
        button(client, QStringLiteral("Command3D2"), QStringLiteral("Mezők törlése"),
               Twips::rect(7350, 5460, 1155, 315), regular);
}

void MainWindowForm::setTabOrder()
{
    // Sender boxes come first, then the sender list, then the recipient boxes, then the other
    // controls in the listed order.
    QList<QWidget *> byTabIndex(senderBoxes.begin(), senderBoxes.end());
    byTabIndex.append(senderList);
    byTabIndex.append(QList<QWidget *>(recipientBoxes.begin(), recipientBoxes.end()));
    byTabIndex.append({
        recipientList,
        legacyImportBox,
        fullListButton,
        modifyRecipientButton,
        clearRecipientButton,
        recallOwnAddressButton,
        clearSenderButton,
        printButton,
        recipientSearch,
        senderSearch,
        envelopeTypeOptions[0],
        envelopeTypeOptions[1],
        envelopeTypeOptions[2],
        storeOwnAddressButton,
        addRecipientButton,
    });
    // Starting at index 1 links each widget to the one before it, so every adjacent pair in the
    // list is chained once.
    for (qsizetype i = 1; i < byTabIndex.size(); ++i)
        QWidget::setTabOrder(byTabIndex[i - 1], byTabIndex[i]);
}
