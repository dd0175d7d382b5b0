/*
 * Edits how a printer takes envelopes, for each print queue and envelope type, working on a copy
 * of the stored setups held in memory. QueueDescriptions answers later: its queue list fills the
 * printer list, and a queue it describes is shown again if it is still chosen. showChosenSetup
 * loads the chosen queue's PPD data and its setup into the controls through showFeed, which sets
 * m_showing so that the controls' change signals do not write back. After that, every edit goes
 * through takeControls into m_setups and m_changed. save writes only the changed queue and type
 * pairs into the setups file as one change, then closes the dialog.
 */
#include "app/printersetupdialog.h"

#include "app/crossmeasurementdialog.h"
#include "app/feedpicture.h"
#include "app/messageboxes.h"
#include "app/millimetrebox.h"
#include "app/queuedescriptions.h"
#include "envelope/envelopetype.h"
#include "printersetup/feedgeometry.h"
#include "printersetup/feedinstructions.h"
#include "printersetup/printersetupsfile.h"
#include "printing/feedtestsheet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString title = QStringLiteral("Nyomtatók és borítékok");
const QString missingQueue = QStringLiteral(" (nem található)");

// One decimal in the user's locale, so 110 is shown as 110.0 or 110,0 depending on the locale's
// separator.
QString millimetres(double value)
{
    return QLocale().toString(value, 'f', 1);
}

QString sizeText(const QSizeF &mm)
{
    return QStringLiteral("%1 × %2 mm").arg(millimetres(mm.width()), millimetres(mm.height()));
}

QComboBox *comboBox(const QString &name)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    return box;
}

// Fills a choice box: the printer's own default first, then the PPD's choices; a choice the
// setup names that the printer no longer offers is shown as such.
void fillChoices(QComboBox *box, const QList<QueuePaper::Choice> &choices, const QString &current)
{
    box->clear();
    // Empty data stands for the printer's default, so an empty current value selects this first
    // item.
    box->addItem(QStringLiteral("a nyomtató alapértelmezése"), QString());
    for (const QueuePaper::Choice &choice : choices)
        box->addItem(choice.text, choice.key);
    // An empty setting never adds an entry. A non-empty key the choices lack is kept as its own
    // item, so showing the setup keeps it selected.
    if (!current.isEmpty() && box->findData(current) < 0)
        box->addItem(QStringLiteral("„%1” (a nyomtató már nem ismeri)").arg(current), current);
    // findData gives -1 when nothing matches; max then falls back to the default item.
    box->setCurrentIndex(std::max(0, box->findData(current)));
}

} // namespace

PrinterSetupDialog::PrinterSetupDialog(MessageBoxes &messages, EnvelopePrinting &printing,
                                       std::function<EnvelopePage(int)> sample, QWidget *parent)
    : QDialog(parent)
    , m_messages(messages)
    , m_printing(printing)
    , m_sample(std::move(sample))
{
    setObjectName(QStringLiteral("printerSetupDialog"));
    setWindowTitle(title);
    // A setups file that fails to load is reported, and the dialog starts from a
    // default-constructed PrinterSetups.
    if (const FileResult<PrinterSetups> stored = PrinterSetupsFile::load())
        m_setups = *stored;
    else
        m_messages.error(stored.error()->message());
    m_descriptions = new QueueDescriptions(this);
    buildControls();
    // The queue list may arrive after construction; fillQueues then runs again.
    connect(m_descriptions, &QueueDescriptions::queuesListed, this,
            &PrinterSetupDialog::fillQueues);
    // A description that arrives for another queue is ignored. One for the chosen queue refreshes
    // the controls so that its papers, trays and media types appear.
    connect(m_descriptions, &QueueDescriptions::described, this, [this](const QString &queue) {
        if (queue == chosenQueue())
            showChosenSetup();
    });
    // Called directly as well, because the list may already be known. If it is not, the waiting
    // state is shown and queuesListed calls this again.
    fillQueues();
}

void PrinterSetupDialog::buildControls()
{
    m_queues = new QListWidget;
    m_queues->setObjectName(QStringLiteral("printerList"));
    m_queues->setAccessibleName(QStringLiteral("Nyomtatók"));
    m_type = comboBox(QStringLiteral("envelopeTypeBox"));
    // Envelope types 1 to 3, each item carrying its number as data for chosenType.
    for (int type = 1; type <= 3; ++type)
        m_type->addItem(EnvelopeType::byNumber(type).name, type);
    m_own = new QCheckBox(QStringLiteral("&Saját beállítás ehhez a nyomtatóhoz"));
    m_own->setObjectName(QStringLiteral("ownSetupBox"));
    m_paper = comboBox(QStringLiteral("paperBox"));
    m_tray = comboBox(QStringLiteral("trayBox"));
    m_mediaType = comboBox(QStringLiteral("mediaTypeBox"));
    m_alignment = comboBox(QStringLiteral("alignmentBox"));
    // showFeed and feedFromControls convert between these indexes and EnvelopeFeed::Alignment by
    // static_cast, so the order of the items is the order of the enum's values.
    m_alignment->addItems({QStringLiteral("a bal széléhez igazítva"), QStringLiteral("középen"),
                           QStringLiteral("a jobb széléhez igazítva")});
    m_leadingEdge = comboBox(QStringLiteral("leadingEdgeBox"));
    // The same index-to-enum conversion applies here, with EnvelopeFeed::LeadingEdge.
    m_leadingEdge->addItems({QStringLiteral("a rövid oldala (a bélyeg felőli vége)"),
                             QStringLiteral("a hosszú oldala (a füle felőli széle)")});
    m_turned = new QCheckBox(QStringLiteral("180°-kal &fordítva (a másik vége vagy az alja megy "
                                            "be elöl)"));
    m_turned->setObjectName(QStringLiteral("turnedBox"));
    m_faceDown =
        new QCheckBox(QStringLiteral("A nyomtató a tálcában lefelé néző &oldalra nyomtat"));
    m_faceDown->setObjectName(QStringLiteral("faceDownBox"));
    m_right = new MillimetreBox(QStringLiteral("correctionRightBox"),
                                -EnvelopeFeed::largestCorrection, EnvelopeFeed::largestCorrection);
    m_down = new MillimetreBox(QStringLiteral("correctionDownBox"),
                               -EnvelopeFeed::largestCorrection, EnvelopeFeed::largestCorrection);
    m_picture = new FeedPicture;
    m_picture->setObjectName(QStringLiteral("feedPicture"));
    m_instructions = new QLabel;
    m_instructions->setObjectName(QStringLiteral("feedInstructions"));
    m_instructions->setWordWrap(true);
    m_state = new QLabel;
    m_state->setObjectName(QStringLiteral("setupState"));
    m_state->setWordWrap(true);

    auto *setup = new QGroupBox(QStringLiteral("A boríték útja a nyomtatóban"));
    auto *form = new QFormLayout(setup);
    // Each caption gets its field as buddy, so the caption's & mnemonic moves focus to that field.
    const auto row = [form](const QString &label, QWidget *field) {
        auto *caption = new QLabel(label);
        caption->setBuddy(field);
        form->addRow(caption, field);
    };
    row(QStringLiteral("&Papír:"), m_paper);
    row(QStringLiteral("&Tálca:"), m_tray);
    row(QStringLiteral("&Anyagtípus:"), m_mediaType);
    row(QStringLiteral("A boríték &helye a lapon:"), m_alignment);
    row(QStringLiteral("&Elöl megy be:"), m_leadingEdge);
    form->addRow(m_turned);
    form->addRow(m_faceDown);
    row(QStringLiteral("Igazítás &jobbra:"), m_right);
    row(QStringLiteral("Igazítás &lefelé:"), m_down);

    m_testPrint = new QPushButton(QStringLiteral("Próbanyomat sima papí&rra..."));
    m_testPrint->setObjectName(QStringLiteral("plainPaperTestButton"));
    m_calibrate = new QPushButton(QStringLiteral("&Igazítás borítékkal..."));
    m_calibrate->setObjectName(QStringLiteral("calibrateButton"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Save)->setText(QStringLiteral("&Mentés"));
    buttons->button(QDialogButtonBox::Save)->setObjectName(QStringLiteral("saveButton"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Mégse"));

    auto *chosen = new QFormLayout;
    auto *typeCaption = new QLabel(QStringLiteral("&Boríték:"));
    typeCaption->setBuddy(m_type);
    chosen->addRow(typeCaption, m_type);
    auto *middle = new QVBoxLayout;
    middle->addLayout(chosen);
    middle->addWidget(m_own);
    middle->addWidget(setup);
    middle->addWidget(m_state);
    auto *tests = new QHBoxLayout;
    tests->addWidget(m_testPrint);
    tests->addWidget(m_calibrate);
    middle->addLayout(tests);
    auto *right = new QVBoxLayout;
    right->addWidget(m_picture, 1);
    right->addWidget(m_instructions);
    auto *left = new QVBoxLayout;
    auto *queuesCaption = new QLabel(QStringLiteral("&Nyomtatók:"));
    queuesCaption->setBuddy(m_queues);
    left->addWidget(queuesCaption);
    left->addWidget(m_queues);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(middle, 2);
    columns->addLayout(right, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);

    // Choosing another queue or type reloads the controls; editing any setup control writes the
    // setup back through takeControls.
    connect(m_queues, &QListWidget::currentRowChanged, this, &PrinterSetupDialog::showChosenSetup);
    connect(m_type, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::showChosenSetup);
    for (QCheckBox *box : {m_own, m_turned, m_faceDown})
        connect(box, &QCheckBox::toggled, this, &PrinterSetupDialog::takeControls);
    for (QComboBox *box : {m_paper, m_tray, m_mediaType, m_alignment, m_leadingEdge})
        connect(box, &QComboBox::currentIndexChanged, this, &PrinterSetupDialog::takeControls);
    for (QDoubleSpinBox *box : {m_right, m_down})
        connect(box, &QDoubleSpinBox::valueChanged, this, &PrinterSetupDialog::takeControls);
    connect(m_testPrint, &QPushButton::clicked, this, &PrinterSetupDialog::printPlainPaperTest);
    connect(m_calibrate, &QPushButton::clicked, this, &PrinterSetupDialog::calibrateOnEnvelope);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrinterSetupDialog::save);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PrinterSetupDialog::fillQueues()
{
    const std::optional<QStringList> listed = m_descriptions->queues();
    // Until the print system lists its queues, the list stays empty and showChosenSetup shows the
    // waiting state with no queue chosen.
    if (!listed) {
        m_state->setText(QStringLiteral("A nyomtatók listája a nyomtatási rendszertől érkezik..."));
        showChosenSetup();
        return;
    }
    const QStringList &present = *listed;
    for (qsizetype i = 0; i < present.size(); ++i) {
        // Only a first entry that equals the default queue gets the default suffix. The item's
        // data keeps the bare queue name, which chosenQueue reads.
        auto *item = new QListWidgetItem(i == 0 && present[i] == QueuePaper::defaultQueue()
                                             ? present[i] + QStringLiteral(" (alapértelmezett)")
                                             : present[i]);
        item->setData(Qt::UserRole, present[i]);
        m_queues->addItem(item);
    }
    // Setups of queues the system no longer has stay listed, so they can be seen and removed.
    for (const QString &queue : m_setups.queues()) {
        if (present.contains(queue))
            continue;
        // The label gets a suffix, but the data still holds the plain name, so the setup can be
        // edited and removed under that name.
        auto *item = new QListWidgetItem(queue + missingQueue);
        item->setData(Qt::UserRole, queue);
        m_queues->addItem(item);
    }
    // Choosing the first row shows its setup through the currentRowChanged connection when the row
    // changes.
    m_queues->setCurrentRow(0);
}

QString PrinterSetupDialog::chosenQueue() const
{
    const QListWidgetItem *item = m_queues->currentItem();
    // Empty when no row is chosen; callers treat that as no queue.
    return item ? item->data(Qt::UserRole).toString() : QString();
}

int PrinterSetupDialog::chosenType() const
{
    // The type number stored as item data, 1 to 3.
    return m_type->currentData().toInt();
}

void PrinterSetupDialog::showChosenSetup()
{
    const QString queue = chosenQueue();
    // The outer optional tells whether the print system has answered and the inner one holds the
    // PPD data, so m_described can be true while m_queuePaper is empty.
    const auto description = queue.isEmpty() ? std::nullopt : m_descriptions->description(queue);
    m_described = description.has_value();
    m_queuePaper = description.value_or(std::nullopt);
    // With no queue there is no feed, so the controls show a default EnvelopeFeed with the
    // own-setup box unchecked.
    showFeed(queue.isEmpty() ? std::nullopt : m_setups.feed(queue, chosenType()));
}

void PrinterSetupDialog::showFeed(const std::optional<EnvelopeFeed> &feed)
{
    // Guards takeControls. Filling and setting the controls fires their change signals, which must
    // not write this display back into m_setups or mark the pair as changed.
    m_showing = true;
    const EnvelopeFeed shown = feed.value_or(EnvelopeFeed{});
    const QString queue = chosenQueue();
    // Nothing is edited before the printer's description is here: its papers, trays and media
    // types are what the setup chooses from.
    m_own->setEnabled(m_described);
    // The own-setup box is checked exactly when the queue and type have a stored setup.
    m_own->setChecked(feed.has_value());

    m_paper->clear();
    const QString defaultPaper =
        m_queuePaper ? m_queuePaper->areaOf(m_queuePaper->defaultPaperKey())->paper.name()
                     : QString();
    // The first item has empty data; it names the queue's default paper when the PPD is known and
    // is left blank inside the parentheses otherwise.
    m_paper->addItem(QStringLiteral("a nyomtató alapértelmezett papírja (%1)").arg(defaultPaper),
                     QString());
    if (m_queuePaper) {
        for (const QueuePaper::NamedPaper &paper : m_queuePaper->envelopePapers())
            m_paper->addItem(QStringLiteral("%1 (%2)").arg(paper.text, sizeText(paper.sizeMm)),
                             paper.key);
        if (m_queuePaper->acceptsCustomSize()) {
            // The chosen type's size, transposed; for a type of 229 × 162 mm this offers 162 × 229
            // mm under QueuePaper::customPaperKey.
            const QSizeF own = EnvelopeType::byNumber(chosenType()).sizeMm.transposed();
            m_paper->addItem(
                QStringLiteral("egyedi méret: %1, a boríték mérete").arg(sizeText(own)),
                QueuePaper::customPaperKey(own));
        }
    }
    // A stored paper the printer no longer lists stays as its own item, so the stored key remains
    // selected instead of falling back to the default item.
    if (shown.hasOwnPaper() && m_paper->findData(shown.paper) < 0)
        m_paper->addItem(QStringLiteral("„%1” (a nyomtató már nem ismeri)").arg(shown.paper),
                         shown.paper);
    // Without an own paper, shown.paper is empty, which matches the first item.
    m_paper->setCurrentIndex(std::max(0, m_paper->findData(shown.paper)));
    fillChoices(m_tray, m_queuePaper ? m_queuePaper->trays() : QList<QueuePaper::Choice>{},
                shown.tray);
    fillChoices(m_mediaType,
                m_queuePaper ? m_queuePaper->mediaTypes() : QList<QueuePaper::Choice>{},
                shown.mediaType);
    m_alignment->setCurrentIndex(static_cast<int>(shown.alignment));
    m_leadingEdge->setCurrentIndex(static_cast<int>(shown.leadingEdge));
    m_turned->setChecked(shown.turned);
    m_faceDown->setChecked(shown.faceDown);
    m_right->setValue(shown.correctionMm.x());
    m_down->setValue(shown.correctionMm.y());
    // Cleared before showPicture, which only reads the controls and sets their enabled state.
    m_showing = false;
    showPicture();
}

std::optional<EnvelopeFeed> PrinterSetupDialog::feedFromControls() const
{
    // An unchecked own-setup box means there is no setup for this queue and type; takeControls
    // then removes it.
    if (!m_own->isChecked())
        return std::nullopt;
    EnvelopeFeed feed;
    feed.paper = m_paper->currentData().toString();
    // The paper size is filled in only for a paper the PPD knows; otherwise paperSizeMm keeps what
    // EnvelopeFeed gives it.
    if (feed.hasOwnPaper() && m_queuePaper) {
        if (const auto area = m_queuePaper->areaOf(feed.paper))
            feed.paperSizeMm = area->paper.size(QPageSize::Millimeter);
    }
    feed.tray = m_tray->currentData().toString();
    feed.mediaType = m_mediaType->currentData().toString();
    feed.alignment = static_cast<EnvelopeFeed::Alignment>(m_alignment->currentIndex());
    feed.leadingEdge = static_cast<EnvelopeFeed::LeadingEdge>(m_leadingEdge->currentIndex());
    feed.turned = m_turned->isChecked();
    feed.faceDown = m_faceDown->isChecked();
    feed.correctionMm = QPointF(m_right->value(), m_down->value());
    return feed;
}

void PrinterSetupDialog::takeControls()
{
    if (m_showing)
        return;
    const QString queue = chosenQueue();
    const int type = chosenType();
    const std::optional<EnvelopeFeed> feed = feedFromControls();
    if (feed)
        m_setups.setFeed(queue, type, *feed);
    else
        m_setups.removeFeed(queue, type);
    // Recorded even when a control returns to its stored value. save writes whatever m_setups
    // holds for each pair, and removes the pair when m_setups has no setup for it.
    m_changed.insert({queue, type});
    showPicture();
}

QSizeF PrinterSetupDialog::sheetOf(const EnvelopeFeed &feed) const
{
    // The size is empty when the PPD is unknown or lacks the paper; showPicture then skips the fit
    // check.
    if (!m_queuePaper)
        return {};
    const auto area =
        m_queuePaper->areaOf(feed.hasOwnPaper() ? feed.paper : m_queuePaper->defaultPaperKey());
    if (!area)
        return {};
    const QSizeF size = area->paper.size(QPageSize::Millimeter);
    // Returned portrait, so 297 × 210 becomes 210 × 297 and the width is never greater than the
    // height.
    return size.width() <= size.height() ? size : size.transposed();
}

QSizeF PrinterSetupDialog::envelopeOf(const EnvelopeFeed &feed) const
{
    // On the default paper the envelope has the chosen type's own size. On a paper of its own, the
    // envelope is that paper turned landscape, so a 110 × 220 sheet gives a 220 × 110 envelope.
    if (!feed.hasOwnPaper())
        return EnvelopeType::byNumber(chosenType()).sizeMm;
    const QSizeF sheet = sheetOf(feed);
    return sheet.transposed();
}

void PrinterSetupDialog::showPicture()
{
    const std::optional<EnvelopeFeed> feed = feedFromControls();
    // The setup controls are usable only with a setup to edit and a description to choose from.
    const bool own = feed.has_value() && m_described;
    for (QWidget *control : std::initializer_list<QWidget *>{
             m_paper, m_tray, m_mediaType, m_turned, m_faceDown, m_right, m_down, m_calibrate})
        control->setEnabled(own);
    // Alignment and leading edge only matter when the envelope sits on a sheet of the default
    // paper. With a paper of its own, the paper is the envelope.
    const bool onSheet = own && !feed->hasOwnPaper();
    m_alignment->setEnabled(onSheet);
    m_leadingEdge->setEnabled(onSheet);
    // These override the line above: a box that holds only the printer-default item has nothing to
    // choose.
    m_tray->setEnabled(own && m_tray->count() > 1);
    m_mediaType->setEnabled(own && m_mediaType->count() > 1);
    // The plain-paper test needs only a described queue, not a setup of its own.
    m_testPrint->setEnabled(m_described);
    if (!m_described) {
        m_picture->show(std::nullopt, {}, {});
        m_instructions->clear();
        m_state->setText(chosenQueue().isEmpty()
                             ? QStringLiteral("A nyomtatók listája a nyomtatási rendszertől "
                                              "érkezik...")
                             : QStringLiteral("A nyomtató leírása a nyomtatási rendszertől "
                                              "érkezik..."));
        return;
    }
    if (!own) {
        m_picture->show(std::nullopt, {}, {});
        m_instructions->clear();
        m_state->setText(
            QStringLiteral("Beállítás nélkül a nyomtató a saját alapértelmezett papírjára nyomtat, "
                           "a távolságok a nyomtatható terület bal felső sarkától számítanak."));
        return;
    }
    const QSizeF sheet = sheetOf(*feed);
    const QSizeF envelope = envelopeOf(*feed);
    m_picture->show(feed, envelope, sheet);
    m_instructions->setText(FeedInstructions::text(*feed));
    QString state = QStringLiteral("A távolságok a boríték bal és felső szélétől számítanak.");
    // A missing PPD takes precedence over the fit check, and the fit check is skipped while the
    // sheet size is unknown.
    if (!m_queuePaper)
        state = QStringLiteral("A nyomtató leírása nem olvasható a nyomtatási rendszerből.");
    else if (!sheet.isEmpty() && !FeedGeometry(*feed, envelope, sheet).fits())
        state = QStringLiteral("A %1-es boríték így nem fér el a papíron.").arg(sizeText(envelope));
    m_state->setText(state);
}

void PrinterSetupDialog::printPlainPaperTest()
{
    // Passes the in-memory setups, including edits that are not yet saved.
    m_printing.printSetupTest(m_sample(chosenType()), chosenQueue(), m_setups,
                              EnvelopePrinting::SetupTest::PlainPaper);
}

void PrinterSetupDialog::calibrateOnEnvelope()
{
    const QString queue = chosenQueue();
    const int type = chosenType();
    // Stops when printSetupTest returns false for the calibration print.
    if (!m_printing.printSetupTest(m_sample(type), queue, m_setups,
                                   EnvelopePrinting::SetupTest::Calibration))
        return;
    // The setup the cross was printed with. Without one, or if the measurement is cancelled,
    // nothing changes.
    const std::optional<EnvelopeFeed> printed = m_setups.feed(queue, type);
    CrossMeasurementDialog measurement(FeedTestSheet::crossOnEnvelope, this);
    if (!printed || measurement.exec() != QDialog::Accepted)
        return;
    // The cross landed off by the printer's own error: the correction takes it back.
    const QPointF correction =
        printed->correctionMm + FeedTestSheet::crossOnEnvelope - measurement.measured();
    // m_showing is false here, so valueChanged runs takeControls, which stores the new correction
    // in m_setups and marks the pair as changed. The message reads the boxes back, so it shows the
    // values they actually took.
    m_right->setValue(correction.x());
    m_down->setValue(correction.y());
    m_messages.message(QStringLiteral("Az új igazítás: %1 mm jobbra, %2 mm lefelé. A „Mentés” "
                                      "gombbal őrizhető meg.")
                           .arg(millimetres(m_right->value()), millimetres(m_down->value())),
                       title, MessageBoxes::Buttons::Ok, MessageBoxes::Icon::Information);
}

void PrinterSetupDialog::save()
{
    // Nothing was edited, so the dialog closes without touching the file.
    if (m_changed.isEmpty()) {
        accept();
        return;
    }
    QStringList named;
    for (const auto &[queue, type] : m_changed)
        named.append(QStringLiteral("%1, %2").arg(queue, EnvelopeType::byNumber(type).name));
    named.sort();
    // The change is named after the single queue and type, or after the count of pairs when there
    // are several.
    const QString what =
        named.size() == 1 ? named.first() : QStringLiteral("%1 beállítás").arg(named.size());
    // Applies only the changed pairs onto the setups that change passes in, so setups this dialog
    // did not touch are left as given.
    const auto error = PrinterSetupsFile::change(what, [this](PrinterSetups &stored) {
        for (const auto &[queue, type] : m_changed) {
            if (const std::optional<EnvelopeFeed> feed = m_setups.feed(queue, type))
                stored.setFeed(queue, type, *feed);
            else
                stored.removeFeed(queue, type);
        }
    });
    // On failure the dialog stays open with the edits kept, so the user can try saving again.
    if (error) {
        m_messages.error(error->message());
        return;
    }
    accept();
}
