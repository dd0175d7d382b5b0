#pragma once

#include "programstate.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class UserDialogs;

// The dialog that edits the four distances of one envelope type, drawn on a small envelope.
// It opens for the type in aktualis_tipus; OK stores the distances into the layout settings file
// and accepts, "Mégsem" rejects without storing.
class b_tipus : public QDialog {
    Q_OBJECT

public:
    b_tipus(const ProgramState &state, UserDialogs &dialogs, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void store();

private:
    void setupUi();
    void load();
    // The distance in a box, or nullopt when the box holds no whole number that fits 16 bits.
    static std::optional<qint16> distanceIn(const QLineEdit *box);

    const ProgramState &m_state;
    UserDialogs &m_dialogs;
    QLabel *m_label3 = nullptr;
    std::array<QLineEdit *, 4> m_text1{};
    QPushButton *m_cmdOk = nullptr;
    QPushButton *m_command2 = nullptr;
};
