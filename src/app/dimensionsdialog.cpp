/*
 * Edits one envelope type's four distances in a fixed-size dialog laid out in twips over a line
 * drawing of an envelope. The constructor builds the controls, wires the two buttons, and then
 * load() fills the boxes from the envelope settings file. store() reads the boxes in order and
 * stops at the first one that is not a 16-bit whole number. It then writes all four as one group
 * and accepts only when that write succeeds. Esc is swallowed, and paintEvent draws the envelope
 * lines over the normal background.
 */
#include "app/dimensionsdialog.h"

#include "app/envelopepictures.h"
#include "app/messageboxes.h"
#include "app/twips.h"
#include "app/windowfonts.h"
#include "app/windowplacement.h"
#include "envelope/envelopesettingsfile.h"
#include "envelope/envelopetype.h"
#include "files/fieldtext.h"
#include "files/fileerror.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

// One distance box: its tooltip and accessible name, its field name for error messages, its place,
// and the number and place of its "mm" label.
struct DistanceBox {
    const char *toolTip;
    const char *fieldName;
    QRect place;
    int unitLabelIndex;
    QRect unitPlace;
};

// The order here is the order of m_distanceBoxes and of the values load() and store() exchange:
// sender left, sender top, recipient top, recipient left. The unit labels are numbered in another
// order, so each entry carries its own.
const std::array<DistanceBox, 4> distanceBoxes{{
    {"Feladó szöveg távolsága (mm-ben) a boríték bal szélétől.", "Feladó – bal széltől",
     Twips::rect(135, 1215, 600, 285), 1, Twips::rect(765, 1305, 375, 195)},
    {"Feladó szöveg távolsága (mm-ben) a boríték tetejétől", "Feladó – tetőtől",
     Twips::rect(1530, 90, 600, 285), 0, Twips::rect(2160, 180, 375, 195)},
    {"Címzett szöveg távolsága (mm-ben) a boríték tetejétől", "Címzett – tetőtől",
     Twips::rect(3915, 720, 600, 285), 2, Twips::rect(4545, 810, 375, 195)},
    {"Címzett szöveg távolsága (mm-ben) a boríték bal szélétől.", "Címzett – bal széltől",
     Twips::rect(1890, 1170, 600, 285), 3, Twips::rect(2520, 1260, 375, 195)},
}};

// The lines of the envelope drawing, by their end points in twips.
const std::array<QLine, 8> drawingLines{{
    {450, 0, 450, 360},
    {1485, 225, 495, 90},
    {45, 810, 270, 810},
    {225, 1170, 135, 855},
    {3060, 1800, 45, 1800},
    {2205, 1530, 2655, 1755},
    {3195, 45, 3195, 1530},
    {3825, 855, 3285, 1170},
}};

} // namespace

DimensionsDialog::DimensionsDialog(int envelopeType, MessageBoxes &messages, QWidget *parent)
    : QDialog(parent)
    , m_envelopeType(envelopeType)
    , m_messages(messages)
{
    // setupUi has to come first because it creates the buttons being connected and the boxes that
    // load() fills.
    setupUi();
    connect(m_okButton, &QPushButton::clicked, this, &DimensionsDialog::store);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    load();
}

void DimensionsDialog::setupUi()
{
    setObjectName(QStringLiteral("b_tipus"));
    setWindowTitle(QStringLiteral("Nyomtatási méretek..."));
    setWindowIcon(EnvelopePictures::windowIcon());
    setModal(true);
    setFixedSize(Twips::size(5220, 3000));
    // The older system's dialog font, which the controls' sizes were made for.
    WindowFonts::registerSubstitutes();
    setFont(WindowFonts::regular());

    const auto borderedLabel = [this](const QString &name, const QString &text,
                                      const QRect &place) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->setGeometry(place);
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    borderedLabel(QStringLiteral("Label1_0"), QStringLiteral("Feladó"),
                  Twips::rect(315, 360, 1005, 600));
    borderedLabel(QStringLiteral("Label1_1"), QStringLiteral("Címzett"),
                  Twips::rect(3150, 1620, 1860, 1095));

    // i indexes both arrays and numbers the box's object name, so Text1_0 is the sender-left box.
    for (std::size_t i = 0; i < distanceBoxes.size(); ++i) {
        const DistanceBox &box = distanceBoxes[i];
        auto *edit = new QLineEdit(this);
        // -32768 fills a box of this size only in a narrow face.
        edit->setFont(WindowFonts::narrow());
        edit->setObjectName(QStringLiteral("Text1_%1").arg(i));
        edit->setGeometry(box.place);
        edit->setToolTip(QString::fromUtf8(box.toolTip));
        edit->setAccessibleName(QString::fromUtf8(box.toolTip));
        m_distanceBoxes[i] = edit;
        auto *unit = new QLabel(QStringLiteral("mm"), this);
        // For example, the sender-top box (i = 1) gets the label Label2_0.
        unit->setObjectName(QStringLiteral("Label2_%1").arg(box.unitLabelIndex));
        unit->setGeometry(box.unitPlace);
    }

    m_typeName = new QLabel(QStringLiteral("Normál Boríték"), this);
    m_typeName->setObjectName(QStringLiteral("Label3"));
    m_typeName->setGeometry(Twips::rect(45, 1935, 3030, 555));
    m_typeName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_typeName->setWordWrap(true);
    m_typeName->setFont(WindowFonts::sansSerif(12, false));
    QPalette palette = m_typeName->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    m_typeName->setPalette(palette);

    const auto button = [this](const QString &name, const QString &text, const QRect &place,
                               const QString &toolTip) {
        auto *control = new QPushButton(text, this);
        control->setObjectName(name);
        control->setGeometry(place);
        control->setToolTip(toolTip);
        // With autoDefault off and no default button, Enter in a distance box presses neither OK
        // nor Mégsem.
        control->setAutoDefault(false);
        return control;
    };
    m_okButton = button(QStringLiteral("cmd_ok"), QStringLiteral("&OK"),
                        Twips::rect(0, 2610, 600, 330), QStringLiteral("Méret módosítás"));
    m_cancelButton =
        button(QStringLiteral("Command2"), QStringLiteral("&Mégsem"),
               Twips::rect(675, 2610, 735, 330), QStringLiteral("Visszalép módosítás nélkül"));

    // Tab moves through the boxes in the array's order and then to OK and Mégsem.
    setTabOrder(m_distanceBoxes[0], m_distanceBoxes[1]);
    setTabOrder(m_distanceBoxes[1], m_distanceBoxes[2]);
    setTabOrder(m_distanceBoxes[2], m_distanceBoxes[3]);
    setTabOrder(m_distanceBoxes[3], m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
}

void DimensionsDialog::load()
{
    WindowPlacement::centreOnScreen(*this);

    const FileResult<EnvelopeOffsetsRecord> settings = EnvelopeSettingsFile::load();
    // A load error is reported, but the dialog still opens, using default-constructed offsets
    // below.
    if (const auto error = settings.error())
        m_messages.error(error->message());
    // For an invalid type the boxes stay empty and the label keeps "Normál Boríték".
    if (!EnvelopeType::isValid(m_envelopeType))
        return;
    const EnvelopeOffsets group = settings ? settings->group(m_envelopeType) : EnvelopeOffsets{};
    m_typeName->setText(EnvelopeType::byNumber(m_envelopeType).name);
    // Same order as distanceBoxes, so box i shows distances[i].
    const std::array<qint16, 4> distances{group.senderLeft, group.senderTop, group.recipientTop,
                                          group.recipientLeft};
    for (std::size_t i = 0; i < distances.size(); ++i)
        m_distanceBoxes[i]->setText(QString::number(distances[i]));
}

std::optional<qint16> DimensionsDialog::distanceIn(const QLineEdit *box)
{
    bool ok = false;
    // An empty box, text such as "12mm", or a number beyond int makes toInt fail.
    const int value = FieldText::trimmed(box->text()).toInt(&ok);
    // A value such as 40000 parses as an int but does not fit qint16, so it is rejected rather
    // than wrapped by the cast.
    if (!ok || value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

void DimensionsDialog::store()
{
    std::array<qint16, 4> distances{};
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const std::optional<qint16> distance = distanceIn(m_distanceBoxes[i]);
        // The first bad box in array order is named and focused, and nothing at all is stored.
        if (!distance) {
            m_messages.error(QStringLiteral("A(z) „%1” mezőben nem egész szám áll.\nÍrjon be egy "
                                            "-32768 és 32767 közötti egész számot (mm).")
                                 .arg(QString::fromUtf8(distanceBoxes[i].fieldName)));
            m_distanceBoxes[i]->setFocus();
            return;
        }
        distances[i] = *distance;
    }
    const EnvelopeOffsets group{distances[0], distances[1], distances[2], distances[3]};
    // When storing fails the dialog stays open with the user's values, so they can try again or
    // cancel.
    if (auto error = EnvelopeSettingsFile::storeGroup(m_envelopeType, group)) {
        m_messages.error(error->message());
        return;
    }
    accept();
}

void DimensionsDialog::keyPressEvent(QKeyEvent *event)
{
    // Neither button is the dialog's cancel button, so Esc closes nothing.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DimensionsDialog::paintEvent(QPaintEvent *event)
{
    // The base paint comes first, so the lines lie over the background, in the palette's text
    // colour.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const QLine &line : drawingLines)
        painter.drawLine(Twips::point(line.p1()), Twips::point(line.p2()));
}
