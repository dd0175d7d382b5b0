/*
 * Builds the label dialog: a filterable list of products on the left and, on the right, the sheet
 * picture, a note on where printing starts and how many labels and sheets it takes, the count box
 * (only when labelCount is 0) and the two correction boxes. Choosing a row fills the picture, the
 * start and the corrections from LabelMemory, and typing in the filter hides rows and makes the
 * first visible one current. Each button stores the current product, start and correction in
 * LabelMemory, then hands a Choice to the Act callback; the dialog accepts only when that callback
 * reports the labels printed.
 */
#include "app/labeldialog.h"

#include "app/envelopepictures.h"
#include "app/labelsheetpicture.h"
#include "app/millimetrebox.h"
#include "labels/labelmemory.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Each row keeps the index of its product in m_products under this role, so currentProduct() finds
// the product without matching the row's texts.
constexpr int productRole = Qt::UserRole;

// To a tenth of a millimetre, without a trailing ",0": 63,5 or 64.
QString size(double millimetres)
{
    // Rounds to tenths first and drops the decimal only when the rounded value is whole: 63.54
    // gives 63.5 with one decimal, 64.02 gives 64.0 and is written with none. The decimal
    // separator follows the default QLocale.
    const double tenths = std::round(millimetres * 10) / 10;
    return QLocale().toString(tenths, 'f', tenths == std::round(tenths) ? 0 : 1);
}

// One list row: brand, part, description, the label's width × height in millimetres, and the
// labels per sheet, right-aligned in the last column.
QTreeWidgetItem *productRow(const LabelTemplate &product, qsizetype index)
{
    auto *row =
        new QTreeWidgetItem({product.brand, product.part, product.description,
                             QStringLiteral("%1 × %2").arg(size(product.labelSize.width()),
                                                           size(product.labelSize.height())),
                             QString::number(product.labelsPerSheet())});
    row->setData(0, productRole, QVariant::fromValue(index));
    row->setTextAlignment(4, Qt::AlignRight);
    return row;
}

} // namespace

LabelDialog::LabelDialog(const QString &title, const QList<LabelTemplate> &products, int labelCount,
                         LabelMemory &memory, Act act, QWidget *parent)
    : QDialog(parent)
    , m_products(products)
    , m_labelCount(labelCount)
    , m_memory(memory)
    , m_act(std::move(act))
    , m_filter(new QLineEdit(this))
    , m_list(new QTreeWidget(this))
    , m_picture(new LabelSheetPicture(this))
    , m_start(new QLabel(this))
    , m_right(new MillimetreBox(QStringLiteral("correctionRight"), -LabelMemory::largestCorrection,
                                LabelMemory::largestCorrection))
    , m_down(new MillimetreBox(QStringLiteral("correctionDown"), -LabelMemory::largestCorrection,
                               LabelMemory::largestCorrection))
{
    setObjectName(QStringLiteral("labelDialog"));
    setWindowTitle(title);
    setWindowIcon(EnvelopePictures::windowIcon());

    m_filter->setObjectName(QStringLiteral("productFilter"));
    m_filter->setPlaceholderText(QStringLiteral("Gyártó, cikkszám, leírás vagy méret, "
                                                "pl. 3475, zweckform 70, herma"));
    m_filter->setClearButtonEnabled(true);
    // Qt's own clear button says nothing to a screen reader unless its action is named.
    if (auto *clear = m_filter->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(QStringLiteral("Keresés törlése"));
    auto *filterLabel = new QLabel(QStringLiteral("&Címkeív keresése:"), this);
    filterLabel->setBuddy(m_filter);

    m_list->setObjectName(QStringLiteral("products"));
    m_list->setAccessibleName(QStringLiteral("Címkeívek"));
    m_list->setHeaderLabels({QStringLiteral("Gyártó"), QStringLiteral("Cikkszám"),
                             QStringLiteral("Leírás"), QStringLiteral("Címke (mm)"),
                             QStringLiteral("Címke/ív")});
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    QList<QTreeWidgetItem *> rows;
    rows.reserve(products.size());
    for (qsizetype i = 0; i < products.size(); ++i)
        rows.append(productRow(products[i], i));
    m_list->addTopLevelItems(rows);
    // Some part numbers run long; the description takes the room left.
    for (const auto &[column, width] : {std::pair{0, 90}, {1, 110}, {3, 90}, {4, 60}})
        m_list->setColumnWidth(column, width);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);

    m_picture->setObjectName(QStringLiteral("sheetPicture"));
    m_start->setObjectName(QStringLiteral("startNote"));
    m_start->setWordWrap(true);

    auto *form = new QFormLayout;
    // The count box exists only for a labelCount of 0; otherwise m_count stays null and every use
    // checks for that. Changing the count rewrites the start note, since the sheet total depends
    // on it.
    if (labelCount == 0) {
        m_count = new QSpinBox(this);
        m_count->setObjectName(QStringLiteral("labelCount"));
        m_count->setRange(1, 10000);
        form->addRow(QStringLiteral("&Darab:"), m_count);
        connect(m_count, &QSpinBox::valueChanged, this,
                [this] { showStart(m_picture->firstLabel()); });
    }
    form->addRow(QStringLiteral("Igazítás &jobbra:"), m_right);
    form->addRow(QStringLiteral("Igazítás &lefelé:"), m_down);

    auto *side = new QVBoxLayout;
    side->addWidget(
        new QLabel(QStringLiteral("Az első szabad címke (kattintással választható):"), this));
    side->addWidget(m_picture, 1);
    side->addWidget(m_start);
    side->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    auto *testSheet =
        buttons->addButton(QStringLiteral("&Próbanyomat..."), QDialogButtonBox::ActionRole);
    testSheet->setObjectName(QStringLiteral("testSheetButton"));
    auto *preview =
        buttons->addButton(QStringLiteral("&Előnézet..."), QDialogButtonBox::ActionRole);
    preview->setObjectName(QStringLiteral("previewButton"));
    auto *print = buttons->addButton(QStringLiteral("&Nyomtatás..."), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("printButton"));
    // Enter prints, from the filter box on the first product that matches.
    print->setDefault(true);
    buttons->addButton(QStringLiteral("Bezárás"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("closeButton"));
    connect(testSheet, &QPushButton::clicked, this, [this] { run(Action::TestSheet); });
    connect(preview, &QPushButton::clicked, this, [this] { run(Action::Preview); });
    connect(print, &QPushButton::clicked, this, [this] { run(Action::Print); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *columns = new QHBoxLayout;
    auto *left = new QVBoxLayout;
    left->addWidget(filterLabel);
    left->addWidget(m_filter);
    left->addWidget(m_list, 1);
    columns->addLayout(left, 3);
    columns->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons);

    // These connections are made before the current row is set below, so that choosing it already
    // fills the picture, the start note and the correction boxes through showProduct().
    connect(m_filter, &QLineEdit::textChanged, this, &LabelDialog::filter);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &LabelDialog::showProduct);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { run(Action::Print); });
    connect(m_picture, &LabelSheetPicture::firstLabelChanged, this, &LabelDialog::showStart);

    // Chains focus from the filter through each widget in turn; a null entry (the count box when
    // the count is known) is skipped so the chain stays unbroken.
    QWidget *previous = m_filter;
    for (QWidget *next : std::initializer_list<QWidget *>{m_list, m_picture, m_count, m_right,
                                                          m_down, testSheet, preview, print}) {
        if (next) {
            setTabOrder(previous, next);
            previous = next;
        }
    }

    // Selects the row of the product used last; when several rows share its key, the last of them
    // stays current. Without a match the first row is taken, and an empty list leaves nothing
    // current.
    const QString last = memory.lastProduct();
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (LabelMemory::key(products[i]) == last)
            m_list->setCurrentItem(m_list->topLevelItem(i));
    }
    if (!m_list->currentItem() && m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_filter->setFocus();
    resize(900, 560);
}

QList<LabelTemplate> LabelDialog::shownProducts() const
{
    // Walks rows and m_products by the same index, which matches because rows are added in product
    // order and the list is never sorted.
    QList<LabelTemplate> shown;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        if (!m_list->topLevelItem(i)->isHidden())
            shown.append(m_products[i]);
    }
    return shown;
}

void LabelDialog::filter(const QString &text)
{
    // Each word of the filter must appear, ignoring case, somewhere in the row's texts joined with
    // spaces; an empty filter has no words, so every row is shown. For example, "zweckform 70"
    // keeps a row only if both words occur, in any columns.
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    QTreeWidgetItem *first = nullptr;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem *row = m_list->topLevelItem(i);
        QString all;
        for (int column = 0; column < row->columnCount(); ++column)
            all += row->text(column) + u' ';
        const bool shown = std::all_of(words.begin(), words.end(), [&](const QString &word) {
            return all.contains(word, Qt::CaseInsensitive);
        });
        row->setHidden(!shown);
        if (shown && !first)
            first = row;
    }
    // The first shown row becomes current, which updates the picture through currentItemChanged.
    // With no row shown, the current row stays but is hidden, so currentProduct() gives nothing
    // and the buttons do nothing.
    if (first)
        m_list->setCurrentItem(first);
    else
        m_start->setText(QStringLiteral("Nincs a keresésnek megfelelő címkeív."));
}

std::optional<LabelTemplate> LabelDialog::currentProduct() const
{
    const QTreeWidgetItem *row = m_list->currentItem();
    // A hidden current row counts as no product, so a filter that matches nothing leaves every
    // button without effect.
    if (!row || row->isHidden())
        return std::nullopt;
    return m_products[row->data(0, productRole).value<qsizetype>()];
}

void LabelDialog::showProduct()
{
    const std::optional<LabelTemplate> product = currentProduct();
    if (!product)
        return;
    // setProduct() resets the start to 0 first; the remembered start is then applied, and the
    // picture clamps it to the sheet's labels.
    m_picture->setProduct(*product);
    m_picture->setFirstLabel(m_memory.firstLabel(*product));
    showStart(m_picture->firstLabel());
    const QPointF correction = m_memory.correction(*product);
    m_right->setValue(correction.x());
    m_down->setValue(correction.y());
    // Where the count is asked, it starts at one full sheet; setting it calls showStart() again
    // through valueChanged.
    if (m_count)
        m_count->setValue(product->labelsPerSheet());
}

void LabelDialog::showStart(int label)
{
    const std::optional<LabelTemplate> product = currentProduct();
    if (!product)
        return;
    const int count = m_count ? m_count->value() : m_labelCount;
    const int perSheet = product->labelsPerSheet();
    // Sheets needed are the labels already used plus those to print, divided by the labels per
    // sheet and rounded up: starting at label 5 (five used) with 20 labels on a 14-label sheet
    // gives (5 + 20 + 13) / 14 = 2 sheets.
    const int sheets = (label + count + perSheet - 1) / perSheet;
    // label is a zero-based index, so the note names label + 1 as the start and label as the
    // number already used.
    m_start->setText((label == 0
                          ? QStringLiteral("Kezdés az ív első címkéjénél.")
                          : QStringLiteral("Kezdés a(z) %1. címkénél (az első %2 már felhasznált).")
                                .arg(label + 1)
                                .arg(label)) +
                     QStringLiteral(" %1 címke, %2 ív.").arg(count).arg(sheets));
}

void LabelDialog::run(Action action)
{
    const std::optional<LabelTemplate> product = currentProduct();
    if (!product)
        return;
    // Memory is written before the callback and for every button, so a test sheet or a cancelled
    // print still keeps the product, the correction and the start.
    const QPointF correction(m_right->value(), m_down->value());
    m_memory.setLastProduct(*product);
    m_memory.setCorrection(*product, correction);
    m_memory.setFirstLabel(*product, m_picture->firstLabel());
    const Choice choice{*product, m_picture->firstLabel(), correction,
                        m_count ? m_count->value() : m_labelCount};
    // Only a callback reporting the labels printed closes the dialog; otherwise it stays open for
    // another try.
    if (m_act(action, choice))
        accept();
}
