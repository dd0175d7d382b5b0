#pragma once

#include "app/addresslistview.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

// What the recipient-side tests share: a small address book and a window shown over it.

inline QByteArray recordBytes(const QString &name, const QString &town,
                              const QString &postcode = "1234")
{
    return addressRecordBytes({name, "II. em.", town, "Fő utca 1.", postcode});
}

inline const QByteArray kovacsKissKovacs =
    recordBytes("Kovács", "Győr") + recordBytes("Kiss", "Pécs") + recordBytes("kovács", "Szeged");

// A window over a fixture address book, shown and ready for keys and clicks.
struct Fixture : WindowFixture {
    explicit Fixture(const QByteArray &addressBook = kovacsKissKovacs)
        : WindowFixture({{"cimz.dat", addressBook}})
    {
        show();
    }
    AddressListView *recipientList() const { return list("List2"); }
    QStringList recipientBoxes() const { return texts(recipientBoxNames); }
    void setRecipientBoxes(const QStringList &texts) const { setTexts(recipientBoxNames, texts); }
    // Clicks the button, or triggers the menu command, of that object name.
    void run(const QString &command)
    {
        if (auto *action = window.findChild<QAction *>(command))
            action->trigger();
        else
            QTest::mouseClick(button(command), Qt::LeftButton);
    }
};

inline QStringList namesOf(const ListedAddresses &rows)
{
    QStringList names;
    for (const ListedAddress &row : rows)
        names.append(row.name.trimmed() + "/" + QString::number(row.recordNumber));
    return names;
}
