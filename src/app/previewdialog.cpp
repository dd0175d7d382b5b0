/*
 * Builds the preview dialog from top to bottom. At the top are the summary and the zoom buttons.
 * Below them is a scrolling column of sheet widgets, then a red note shown only when any sheet is
 * marked, then buttons that accept or reject. One zoom value serves the whole dialog: zoomIn and
 * zoomOut keep it between 1 and 8 pixels a millimetre and pass it to every sheet. Sheets report
 * each picture they make through pictureMade. keepPicture remembers the four most recent and tells
 * the oldest to drop its picture.
 */
#include "app/previewdialog.h"

#include "app/envelopepictures.h"
#include "app/previewsheet.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Each step multiplies or divides by 1.25. From the starting 2.5, zooming in gives 3.125 and then
// 3.90625, and zooming out gives 2 and then 1.6.
constexpr qreal zoomStep = 1.25;
constexpr qreal smallest = 1.0;
constexpr qreal largest = 8.0;
// Pictures kept: a sheet or two in view at the largest zoom, and those just scrolled past.
constexpr std::size_t keptPictures = 4;

} // namespace

PreviewDialog::PreviewDialog(const PreviewContent &content, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("previewDialog"));
    setWindowTitle(QStringLiteral("Előnézet"));
    setWindowIcon(EnvelopePictures::windowIcon());

    auto *summary = new QLabel(content.summary, this);
    // Push buttons take Enter while they have the focus; Enter anywhere else prints.
    auto *zoomOutButton = new QPushButton(QStringLiteral("Kicsinyítés"), this);
    zoomOutButton->setObjectName(QStringLiteral("zoomOut"));
    auto *zoomInButton = new QPushButton(QStringLiteral("Nagyítás"), this);
    zoomInButton->setObjectName(QStringLiteral("zoomIn"));
    connect(zoomOutButton, &QPushButton::clicked, this, &PreviewDialog::zoomOut);
    connect(zoomInButton, &QPushButton::clicked, this, &PreviewDialog::zoomIn);
    auto *top = new QHBoxLayout;
    top->addWidget(summary, 1);
    top->addWidget(zoomOutButton);
    top->addWidget(zoomInButton);

    auto *sheets = new QWidget;
    auto *column = new QVBoxLayout(sheets);
    bool marked = false;
    for (qsizetype i = 0; i < content.sheets.size(); ++i) {
        const PreviewContent::Sheet &page = content.sheets[i];
        column->addWidget(new QLabel(page.caption));
        // Every sheet starts at the dialog's current zoom and draws through its content's render
        // function.
        auto *sheet = new PreviewSheet(page.sizeMm, page.render, m_pixelsPerMm);
        connect(sheet, &PreviewSheet::pictureMade, this, &PreviewDialog::keepPicture);
        sheet->setObjectName(QStringLiteral("sheet%1").arg(i + 1));
        sheet->setAccessibleName(page.accessibleName);
        sheet->setAccessibleDescription(page.accessibleDescription);
        column->addWidget(sheet, 0, Qt::AlignHCenter);
        m_sheets.append(sheet);
        // One marked sheet is enough to show the note.
        marked = marked || page.marked;
    }
    column->addStretch();
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sheets"));
    // Its focus stop lets the keys scroll the sheets.
    scroll->setAccessibleName(QStringLiteral("Lapok"));
    scroll->setWidget(sheets);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignHCenter);

    auto *outsideNote = new QLabel(content.markNote, this);
    outsideNote->setObjectName(QStringLiteral("outsideNote"));
    outsideNote->setStyleSheet(QStringLiteral("color: #dc0000"));
    outsideNote->setVisible(marked);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *printButton =
        buttons->addButton(QStringLiteral("Nyomtatás..."), QDialogButtonBox::AcceptRole);
    printButton->setObjectName(QStringLiteral("printButton"));
    printButton->setDefault(true);
    buttons->addButton(QStringLiteral("Bezárás"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(scroll, 1);
    layout->addWidget(outsideNote);
    layout->addWidget(buttons);
    // A sheet's width in view, within the screen whatever its size.
    const QSize available = screen()->availableGeometry().size() * 0.9;
    // On a 1366 by 728 available area, 0.9 gives 1229 by 655, so the dialog opens 720 by 655.
    resize(QSize(720, 820).boundedTo(available));
}

void PreviewDialog::zoomIn()
{
    // The zoom is clamped at the top: from 6.4 one step gives 8, and at 8 it stays 8.
    m_pixelsPerMm = std::min(largest, m_pixelsPerMm * zoomStep);
    showSheets();
}

void PreviewDialog::zoomOut()
{
    // Clamped at the bottom the same way: from 1.25 one step gives 1, and at 1 it stays 1.
    m_pixelsPerMm = std::max(smallest, m_pixelsPerMm / zoomStep);
    showSheets();
}

void PreviewDialog::showSheets()
{
    // The remembered pictures were made at the old zoom, so the record starts again and fills as
    // sheets report pictures at the new one.
    m_pictured.clear();
    for (PreviewSheet *sheet : std::as_const(m_sheets))
        sheet->setPixelsPerMm(m_pixelsPerMm);
}

void PreviewDialog::keepPicture(PreviewSheet *sheet)
{
    // Erasing first moves a sheet already held to the back instead of listing it twice. With
    // sheets 1 to 5 reported in that order, sheet 1 is told to drop its picture and leaves the
    // list.
    std::erase(m_pictured, sheet);
    m_pictured.push_back(sheet);
    while (m_pictured.size() > keptPictures) {
        m_pictured.front()->dropPicture();
        m_pictured.pop_front();
    }
}
