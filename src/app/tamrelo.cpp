#include "tamrelo.h"

#include "fileerror.h"
#include "layoutsettingsfile.h"
#include "userdialogs.h"
#include "windowfonts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

tamrelo::tamrelo(UserDialogs &dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
{
    WindowFonts::registerSubstitutes();
    m_ui.setupUi(this);

    connect(m_ui.mnu_kilep, &QAction::triggered, this, &tamrelo::confirmExit);
    connect(m_ui.Command3D1, &QPushButton::clicked, this, &tamrelo::clearSender);
    connect(m_ui.Command3D2, &QPushButton::clicked, this, &tamrelo::clearRecipient);
    for (int i = 0; i < 3; ++i) {
        connect(m_ui.Option1[i], &QRadioButton::clicked, this,
                [this, i] { chooseEnvelopeType(i); });
    }
    connectEnterKeys();

    load();
}

void tamrelo::connectEnterKeys()
{
    const std::array<std::pair<QLineEdit *, QLineEdit *>, 7> nextOnEnter{{
        {m_ui.Text1, m_ui.Text2},
        {m_ui.Text2, m_ui.Text3},
        {m_ui.Text3, m_ui.Text4},
        {m_ui.Text6, m_ui.Text7},
        {m_ui.Text7, m_ui.Text8},
        {m_ui.Text8, m_ui.Text9},
        {m_ui.Text9, m_ui.Text10},
    }};
    for (const auto &[from, to] : nextOnEnter)
        connect(from, &QLineEdit::returnPressed, to, [to] { to->setFocus(); });
    connect(m_ui.Text10, &QLineEdit::returnPressed, this, &tamrelo::addRecipientByEnter);
    connect(m_ui.Text11, &QLineEdit::returnPressed, this, &tamrelo::reloadSelectedRecipient);
}

void tamrelo::load()
{
    for (QLineEdit *box : {m_ui.Text1, m_ui.Text2, m_ui.Text3, m_ui.Text4, m_ui.Text6, m_ui.Text7,
                           m_ui.Text8, m_ui.Text9, m_ui.Text10, m_ui.Text11, m_ui.Text12})
        box->clear();
    centreOnScreen();
    loadEnvelopeType(1);
}

void tamrelo::centreOnScreen()
{
    const QRect screenArea = screen()->geometry();
    move(screenArea.left() + (screenArea.width() - width()) / 2,
         screenArea.top() + (screenArea.height() - height()) / 2);
}

void tamrelo::loadEnvelopeType(int tipus)
{
    meret_rekord rekord;
    if (auto error = LayoutSettingsFile::load(rekord))
        showFileError(*error);
    m_state.aktualis_tipus = static_cast<qint16>(tipus);
    m_state.offsets = rekord.group(tipus);
}

void tamrelo::chooseEnvelopeType(int index)
{
    loadEnvelopeType(index + 1);
}

void tamrelo::clearSender()
{
    for (QLineEdit *box : {m_ui.Text1, m_ui.Text2, m_ui.Text3, m_ui.Text4})
        box->clear();
    m_ui.Text1->setFocus();
}

void tamrelo::clearRecipient()
{
    for (QLineEdit *box : {m_ui.Text6, m_ui.Text7, m_ui.Text8, m_ui.Text9, m_ui.Text10})
        box->clear();
    m_ui.Text6->setFocus();
}

void tamrelo::confirmExit()
{
    if (m_dialogs.confirm(QStringLiteral("Biztos befejezi a munkát ?"),
                          QStringLiteral(" Kilépés a programból"))) {
        QApplication::closeAllWindows();
        QCoreApplication::quit();
    }
}

void tamrelo::addRecipientByEnter() {}

void tamrelo::reloadSelectedRecipient() {}

void tamrelo::showFileError(const FileError &error)
{
    m_dialogs.error(error.message());
}
