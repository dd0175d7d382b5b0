#pragma once

#include "app/envelopeprinting.h"
#include "printersetup/printersetups.h"
#include "printing/queuepaper.h"

#include <QDialog>
#include <QSet>
#include <functional>
#include <optional>

class FeedPicture;
class QueueDescriptions;
class MessageBoxes;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;

// "Nyomtatók és borítékok...": for each print queue and envelope type, how the printer takes the
// envelope (see EnvelopeFeed), with a picture and a sentence on how to put it in, a test print on
// plain paper and the correction measured on a real envelope. What is changed here is stored
// when the user saves, as one change of the setups file; "Mégse" leaves the file as it was.
class PrinterSetupDialog : public QDialog {
    Q_OBJECT

public:
    // sample gives the envelope of a type as it would print now (its offsets and the boxes' texts).
    PrinterSetupDialog(MessageBoxes &messages, EnvelopePrinting &printing,
                       std::function<EnvelopePage(int envelopeType)> sample,
                       QWidget *parent = nullptr);

private slots:
    void showChosenSetup();
    void takeControls();
    void printPlainPaperTest();
    void calibrateOnEnvelope();
    void save();

private:
    void buildControls();
    void fillQueues();
    QString chosenQueue() const;
    int chosenType() const;
    std::optional<EnvelopeFeed> feedFromControls() const;
    void showFeed(const std::optional<EnvelopeFeed> &feed);
    void showPicture();
    // The paper a setup puts the envelope on: its own, or the queue's default.
    QSizeF sheetOf(const EnvelopeFeed &feed) const;
    QSizeF envelopeOf(const EnvelopeFeed &feed) const;

    MessageBoxes &m_messages;
    EnvelopePrinting &m_printing;
    std::function<EnvelopePage(int)> m_sample;
    PrinterSetups m_setups;
    // The queue and type of every setup changed here, which saving writes.
    QSet<std::pair<QString, int>> m_changed;
    QueueDescriptions *m_descriptions = nullptr;
    // What the chosen queue's PPD says, once the print system has answered.
    std::optional<QueuePaper> m_queuePaper;
    bool m_described = false;
    bool m_showing = false;

    QListWidget *m_queues = nullptr;
    QComboBox *m_type = nullptr;
    QCheckBox *m_own = nullptr;
    QComboBox *m_paper = nullptr;
    QComboBox *m_tray = nullptr;
    QComboBox *m_mediaType = nullptr;
    QComboBox *m_alignment = nullptr;
    QComboBox *m_leadingEdge = nullptr;
    QCheckBox *m_turned = nullptr;
    QCheckBox *m_faceDown = nullptr;
    QDoubleSpinBox *m_right = nullptr;
    QDoubleSpinBox *m_down = nullptr;
    FeedPicture *m_picture = nullptr;
    QLabel *m_instructions = nullptr;
    QLabel *m_state = nullptr;
    QPushButton *m_testPrint = nullptr;
    QPushButton *m_calibrate = nullptr;
};
