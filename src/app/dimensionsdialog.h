#pragma once

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class MessageBoxes;

// The dialog that edits the four distances of one envelope type, drawn on a small envelope.
// OK stores the distances into the envelope settings file and accepts, "Mégsem" rejects without
// storing. Its controls keep the object names of the control table:
//
//   m_typeName           Label3              the envelope type's name
//   m_distanceBoxes[0-3] Text1_0 to Text1_3  sender left, sender top, recipient top, recipient left
//   m_okButton           cmd_ok
//   m_cancelButton       Command2            "Mégsem"
class DimensionsDialog : public QDialog {
    Q_OBJECT

public:
    // envelopeType is the envelope type whose distances the dialog shows and stores; for any other
    // number than 1 to 3 the boxes stay empty.
    DimensionsDialog(int envelopeType, MessageBoxes &messages, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void store();

private:
    void setupUi();
    void load();
    // The distance in a box, or nullopt when the box holds no whole number that fits 16 bits.
    static std::optional<qint16> distanceIn(const QLineEdit *box);

    const int m_envelopeType;
    MessageBoxes &m_messages;
    QLabel *m_typeName = nullptr;
    std::array<QLineEdit *, 4> m_distanceBoxes{};
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
