#pragma once

#include <QObject>
#include <QPalette>

class QLineEdit;

// Compares a postcode box with the town box beside it as the user types. While the postcode
// serves other settlements than the town (or the town is empty), or no settlement at all, the
// postcode box takes the palette's tooltip colours and its tooltip and accessible description
// say which settlements the postcode serves. It only looks: it never changes a text, the focus,
// or what a key or a button does. The postcode table is read when a postcode is first complete.
class PostcodeHint : public QObject {
    Q_OBJECT

public:
    PostcodeHint(QLineEdit *postcodeBox, QLineEdit *townBox);

    // The hint shown now; empty when there is none.
    const QString &text() const { return m_text; }

private:
    void update();
    void show(const QString &hint);

    QLineEdit *m_postcodeBox;
    QLineEdit *m_townBox;
    QPalette m_plainPalette;
    QString m_text;
};
