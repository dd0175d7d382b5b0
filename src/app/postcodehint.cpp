#include "app/postcodehint.h"

#include "postcodes/postcodebook.h"
#include "postcodes/postcodeverdict.h"

#include <QLineEdit>

PostcodeHint::PostcodeHint(QLineEdit *postcodeBox, QLineEdit *townBox)
    : QObject(postcodeBox)
    , m_postcodeBox(postcodeBox)
    , m_townBox(townBox)
    , m_plainPalette(postcodeBox->palette())
{
    connect(postcodeBox, &QLineEdit::textChanged, this, &PostcodeHint::update);
    connect(townBox, &QLineEdit::textChanged, this, &PostcodeHint::update);
}

void PostcodeHint::update()
{
    const QString postcode = m_postcodeBox->text();
    // A postcode still being typed says nothing, and costs nothing.
    if (!PostcodeVerdict::fourDigits(postcode)) {
        show(QString());
        return;
    }
    show(PostcodeVerdict::of(PostcodeBook::shipped(), postcode, m_townBox->text()).hint());
}

void PostcodeHint::show(const QString &hint)
{
    if (hint == m_text)
        return;
    m_text = hint;
    m_postcodeBox->setToolTip(hint);
    m_postcodeBox->setAccessibleDescription(hint);
    if (hint.isEmpty()) {
        m_postcodeBox->setPalette(m_plainPalette);
        return;
    }
    // The tooltip colours are a pair the theme keeps readable, light or dark, and they stand out
    // from a text box's own.
    QPalette warning = m_plainPalette;
    warning.setColor(QPalette::Base, m_plainPalette.color(QPalette::ToolTipBase));
    warning.setColor(QPalette::Text, m_plainPalette.color(QPalette::ToolTipText));
    m_postcodeBox->setPalette(warning);
}
