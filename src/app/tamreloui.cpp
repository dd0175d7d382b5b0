/*
 * Builds the main window's controls in code at fixed places. Each helper in the anonymous
 * namespace creates one kind of control as a child of the client widget, names it, sets its
 * geometry and font, and returns it, so the setup methods can keep the pointer in a field of the
 * struct. setupUi adds the exit action and the client widget, fills the sender half, the
 * envelope-type column and the recipient half, and only then chains the tab order, which reads the
 * pointers those three methods stored. Places go through Twips::rect, except the vertical line,
 * which is given in pixels.
 */
#include "tamreloui.h"

#include "addresslistview.h"
#include "clickablepicture.h"
#include "envelopepictures.h"
#include "envelopetype.h"
#include "selectingedit.h"
#include "twips.h"
#include "windowfonts.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The template keeps the control's own type, so a caller gets a QLabel, SelectingEdit or
// AddressListView pointer back without a cast and can keep configuring it.
template <typename Control>
Control *place(Control *control, const QString &name, const QRect &geometry)
{
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

// Labels are not kept in the struct; only their text, font and place matter. The default top-left
// alignment is overridden with AlignRight | AlignTop for the labels that sit left of their boxes
// in the recipient half.
QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &geometry,
              const QFont &font, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
{
    auto *control = place(new QLabel(text, parent), name, geometry);
    control->setFont(font);
    control->setAlignment(alignment);
    return control;
}

// The bold font plus pure blue in the WindowText role, the role a QLabel draws its text with, mark
// the two half headings, "Feladó" and "Címzett".
QLabel *blueLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    QLabel *control = label(parent, name, text, geometry, WindowFonts::bold975());
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    control->setPalette(palette);
    return control;
}

// Edit defaults to QLineEdit; the recipient boxes pass SelectingEdit. The visible label beside a
// box is a separate widget not tied to it, so the accessible name is what names the box to
// assistive tools.
template <typename Edit = QLineEdit>
Edit *textBox(QWidget *parent, const QString &name, const QRect &geometry, const QFont &font,
              const QString &accessibleName)
{
    auto *control = place(new Edit(parent), name, geometry);
    control->setFont(font);
    control->setAccessibleName(accessibleName);
    return control;
}

// An empty toolTip leaves the button without one. autoDefault is switched off, so the button is
// not made a default button that Enter would press.
QPushButton *button(QWidget *parent, const QString &name, const QString &text,
                    const QRect &geometry, const QFont &font, const QString &toolTip = {})
{
    auto *control = place(new QPushButton(text, parent), name, geometry);
    control->setFont(font);
    control->setToolTip(toolTip);
    control->setAutoDefault(false);
    return control;
}

// Both steps are needed: the palette sets the Button role to red, and background filling is
// switched on. Used for the two Felvesz buttons.
void makeRed(QPushButton *button)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, QColor(255, 0, 0));
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

// Only the name, place and accessible name are set here; everything else about the list is left to
// AddressListView.
AddressListView *sortedList(QWidget *parent, const QString &name, const QRect &geometry,
                            const QString &accessibleName)
{
    auto *control = place(new AddressListView(parent), name, geometry);
    control->setAccessibleName(accessibleName);
    return control;
}

// The tooltip and accessible name come from the envelope type with the given number, so each
// picture describes the same type as the option button beside it.
ClickablePicture *picture(QWidget *parent, const QString &name, const QPixmap &pixmap,
                          const QRect &geometry, int envelopeType)
{
    auto *control = place(new ClickablePicture(parent), name, geometry);
    control->setPixmap(pixmap);
    control->setToolTip(EnvelopeType::byNumber(envelopeType).pictureTooltip);
    control->setAccessibleName(EnvelopeType::byNumber(envelopeType).name);
    return control;
}

} // namespace

void TamreloUi::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("tamrelo"));
    window->setWindowTitle(QStringLiteral("Tamrelo program"));
    window->setWindowIcon(EnvelopePictures::windowIcon());
    window->setFont(WindowFonts::formFont());

    // The action sits directly on the menu bar, with no menu under it; the ampersand makes K its
    // mnemonic.
    mnu_kilep = window->menuBar()->addAction(QStringLiteral("&Kilépés"));
    mnu_kilep->setObjectName(QStringLiteral("mnu_kilep"));

    // Every control is a child of this widget, so twip places count from the top-left of the area
    // below the menu bar.
    auto *client = new QWidget(window);
    client->setObjectName(QStringLiteral("client"));
    window->setCentralWidget(client);
    setupSenderHalf(client);
    setupEnvelopeTypes(client);
    setupRecipientHalf(client);
    // Has to come after the three halves, because it links the pointers they store.
    setTabOrder();

    // resize covers the whole window, while clientHeight covers only the client area, so the menu
    // bar's hinted height is added: 5865 / 15 = 391 pixels plus the bar.
    window->resize(clientWidth, clientHeight + window->menuBar()->sizeHint().height());
}

void TamreloUi::setupSenderHalf(QWidget *client)
{
    const QFont regular = WindowFonts::regular();
    const QFont formFont = WindowFonts::formFont();
    // Twips::pixels rounds to the nearest pixel, as (t + 7) / 15: this rect becomes (667/15,
    // 67/15, 1192/15, 262/15) = (44, 4, 79, 17) pixels.
    blueLabel(client, QStringLiteral("Label1_0"), QStringLiteral("Feladó"),
              Twips::rect(660, 60, 1185, 255));
    Text1 = textBox(client, QStringLiteral("Text1"), Twips::rect(240, 300, 2925, 315), regular,
                    QStringLiteral("Feladó neve"));
    label(client, QStringLiteral("Label2_0"), QStringLiteral("név"),
          Twips::rect(3240, 360, 435, 255), formFont);
    Text2 = textBox(client, QStringLiteral("Text2"), Twips::rect(240, 630, 2925, 285), regular,
                    QStringLiteral("Feladó második névsora"));
    label(client, QStringLiteral("Label2_1"), QStringLiteral("név"),
          Twips::rect(3240, 660, 375, 255), formFont);
    Text3 = textBox(client, QStringLiteral("Text3"), Twips::rect(240, 990, 2655, 315), regular,
                    QStringLiteral("Feladó helysége"));
    label(client, QStringLiteral("Label2_2"), QStringLiteral("helység"),
          Twips::rect(2940, 1020, 705, 255), formFont);
    Text4 = textBox(client, QStringLiteral("Text4"), Twips::rect(240, 1320, 2655, 285), regular,
                    QStringLiteral("Feladó címe"));
    label(client, QStringLiteral("Label2_3"), QStringLiteral("cím"),
          Twips::rect(2940, 1350, 435, 255), formFont);

    cmdSajatFelvesz =
        button(client, QStringLiteral("cmdSajatFelvesz"), QStringLiteral("Felvesz"),
               Twips::rect(225, 1620, 870, 285), regular, QStringLiteral("Saját cím felvétele."));
    makeRed(cmdSajatFelvesz);
    Command3D1 = button(client, QStringLiteral("Command3D1"), QStringLiteral("Mezők törlése"),
                        Twips::rect(1170, 1620, 1155, 300), regular);
    cmd_felado_keres = button(client, QStringLiteral("cmd_felado_keres"),
                              QStringLiteral("Saját cím"), Twips::rect(225, 1980, 1155, 330),
                              formFont, QStringLiteral("Saját cím beolvasása feladónak."));

    // Right-aligned so the word ends next to the search box Text12, which starts at 900 twips.
    label(client, QStringLiteral("Label2_11"), QStringLiteral("Keresendő"),
          Twips::rect(60, 2580, 795, 255), regular, Qt::AlignRight | Qt::AlignTop);
    Text12 = textBox(client, QStringLiteral("Text12"), Twips::rect(900, 2580, 1755, 285), regular,
                     QStringLiteral("Keresendő feladó"));
    List1 = sortedList(client, QStringLiteral("List1"), Twips::rect(240, 2940, 2415, 2790),
                       QStringLiteral("Feladók listája"));

    // Given in pixels, not twips. At x 257 it falls between the sender labels, which end near 245
    // pixels (3240 + 435 twips), and the envelope column, which starts at 267 pixels (4005 twips).
    auto *line = place(new QFrame(client), QStringLiteral("Line1"), QRect(257, 6, 3, 376));
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(3);
}

void TamreloUi::setupEnvelopeTypes(QWidget *client)
{
    const QFont regular = WindowFonts::regular();
    const QFont formFont = WindowFonts::formFont();
    QLabel *Label3 =
        label(client, QStringLiteral("Label3"),
              QStringLiteral("Beállításhoz klikkelj a beállítani kívánt borítékra"),
              Twips::rect(4005, 135, 1995, 465), regular, Qt::AlignHCenter | Qt::AlignTop);
    // The box is only 1995 twips (133 pixels) wide and 465 twips high, so the instruction wraps
    // over several lines, centred.
    Label3->setWordWrap(true);

    // Tops in twips of the three option buttons, one for each envelope type, each level with its
    // picture.
    const std::array<int, 3> optionTops{765, 1395, 2100};
    // Option i stands for envelope type i + 1, the numbering EnvelopeType::byNumber and the
    // pictures below use. The object names run Option1_0 to Option1_2.
    for (int i = 0; i < 3; ++i) {
        auto *option =
            place(new QRadioButton(QStringLiteral("Option1"), client),
                  QStringLiteral("Option1_%1").arg(i), Twips::rect(4410, optionTops[i], 195, 240));
        option->setFont(formFont);
        option->setAccessibleName(EnvelopeType::byNumber(i + 1).name);
        Option1[i] = option;
    }
    // The three buttons share the client widget as their parent, so Qt's auto-exclusivity keeps at
    // most one of them checked; checking the first makes type 1 the choice at start.
    Option1[0]->setChecked(true);

    // The last argument is the envelope type number: Image1 holds types 1 and 2, and Image2 holds
    // type 3.
    Image1[0] = picture(client, QStringLiteral("Image1_0"), EnvelopePictures::normalEnvelope(),
                        Twips::rect(4770, 675, 540, 375), 1);
    Image1[1] = picture(client, QStringLiteral("Image1_1"), EnvelopePictures::c5Envelope(),
                        Twips::rect(4770, 1170, 510, 720), 2);
    Image2 = picture(client, QStringLiteral("Image2"), EnvelopePictures::chequeEnvelope(),
                     Twips::rect(4740, 2010, 795, 390), 3);

    cmd_nyomtat = button(client, QStringLiteral("cmd_nyomtat"), QStringLiteral("&Nyomtatás"),
                         Twips::rect(3195, 3105, 1515, 810), formFont);
    cmd_cmodosit = button(client, QStringLiteral("cmd_cmodosit"), QStringLiteral("Módosít"),
                          Twips::rect(4140, 5085, 840, 285), formFont,
                          QStringLiteral("Kijelölt címzett módosítása."));
    cmdCimzettFelvesz =
        button(client, QStringLiteral("cmdCimzettFelvesz"), QStringLiteral("Felvesz"),
               Twips::rect(4140, 5490, 870, 285), regular, QStringLiteral("Címzett felvétele."));
    makeRed(cmdCimzettFelvesz);

    // A picture used as a button. The box frame outlines it, StrongFocus lets it take the focus by
    // Tab and by click, and it gets an accessible name because it shows no text; no pixmap is set
    // here.
    cmd_konvert = place(new ClickablePicture(client), QStringLiteral("cmd_konvert"),
                        Twips::rect(570, 6450, 1575, 585));
    cmd_konvert->setFrameStyle(QFrame::Box | QFrame::Plain);
    cmd_konvert->setLineWidth(1);
    cmd_konvert->setFocusPolicy(Qt::StrongFocus);
    cmd_konvert->setAccessibleName(QStringLiteral("Régi címállomány átvétele"));
}

void TamreloUi::setupRecipientHalf(QWidget *client)
{
    const QFont regular = WindowFonts::regular();
    const QFont formFont = WindowFonts::formFont();
    const auto right = Qt::AlignRight | Qt::AlignTop;
    blueLabel(client, QStringLiteral("Label1_1"), QStringLiteral("Címzett"),
              Twips::rect(6570, 30, 1185, 285));
    List2 = sortedList(client, QStringLiteral("List2"), Twips::rect(6030, 300, 2445, 2985),
                       QStringLiteral("Címzettek listája"));
    cmd_cimzett_keres =
        button(client, QStringLiteral("cmd_cimzett_keres"), QStringLiteral("&Teljes lista"),
               Twips::rect(7290, 3360, 1095, 315), formFont);
    label(client, QStringLiteral("Label2_10"), QStringLiteral("Keresendő"),
          Twips::rect(5070, 3780, 915, 255), regular, right);
    Text11 = textBox(client, QStringLiteral("Text11"), Twips::rect(6060, 3720, 2355, 285), regular,
                     QStringLiteral("Keresendő címzett"));
    label(client, QStringLiteral("Label2_5"), QStringLiteral("név"),
          Twips::rect(5100, 4110, 915, 255), formFont, right);
    // The five recipient boxes are SelectingEdit, unlike the sender boxes and both search boxes,
    // which are plain QLineEdit.
    Text6 =
        textBox<SelectingEdit>(client, QStringLiteral("Text6"), Twips::rect(6060, 4080, 2355, 315),
                               regular, QStringLiteral("Címzett neve"));
    label(client, QStringLiteral("Label2_6"), QStringLiteral("név"),
          Twips::rect(5070, 4440, 915, 255), formFont, right);
    Text7 =
        textBox<SelectingEdit>(client, QStringLiteral("Text7"), Twips::rect(6060, 4410, 2355, 285),
                               regular, QStringLiteral("Címzett második névsora"));
    label(client, QStringLiteral("Label2_7"), QStringLiteral("helység"),
          Twips::rect(5100, 4830, 915, 255), formFont, right);
    Text8 =
        textBox<SelectingEdit>(client, QStringLiteral("Text8"), Twips::rect(6060, 4770, 2355, 315),
                               regular, QStringLiteral("Címzett helysége"));
    label(client, QStringLiteral("Label2_8"), QStringLiteral("cím"),
          Twips::rect(5100, 5130, 915, 255), formFont, right);
    Text9 =
        textBox<SelectingEdit>(client, QStringLiteral("Text9"), Twips::rect(6060, 5100, 2355, 285),
                               regular, QStringLiteral("Címzett címe"));
    label(client, QStringLiteral("Label2_9"), QStringLiteral("ir. szám"),
          Twips::rect(5085, 5490, 915, 255), formFont, right);
    // The postal-code box alone uses the bold font and is taller, 360 twips.
    Text10 =
        textBox<SelectingEdit>(client, QStringLiteral("Text10"), Twips::rect(6075, 5445, 1245, 360),
                               WindowFonts::bold975(), QStringLiteral("Címzett irányítószáma"));
    Command3D2 = button(client, QStringLiteral("Command3D2"), QStringLiteral("Mezők törlése"),
                        Twips::rect(7350, 5460, 1155, 315), regular);
}

// Lists the controls in the order Tab visits them: sender boxes, sender list, recipient boxes,
// recipient list, then buttons, search boxes, options and the two Felvesz buttons. The array size
// must match the number of entries; when a control is added, both grow together.
void TamreloUi::setTabOrder()
{
    const std::array<QWidget *, 25> byTabIndex{
        Text1,
        Text2,
        Text3,
        Text4,
        List1,
        Text6,
        Text7,
        Text8,
        Text9,
        Text10,
        List2,
        cmd_konvert,
        cmd_cimzett_keres,
        cmd_cmodosit,
        Command3D2,
        cmd_felado_keres,
        Command3D1,
        cmd_nyomtat,
        Text11,
        Text12,
        Option1[0],
        Option1[1],
        Option1[2],
        cmdSajatFelvesz,
        cmdCimzettFelvesz,
    };
    // Starting at 1 links each pair (i − 1, i), and QWidget::setTabOrder puts the second right
    // after the first, so the 25 entries are chained by 24 calls.
    for (std::size_t i = 1; i < byTabIndex.size(); ++i)
        QWidget::setTabOrder(byTabIndex[i - 1], byTabIndex[i]);
}
