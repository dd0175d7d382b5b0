/*
 * Asks where the printed cross landed, with both boxes starting at the point it was meant for, so
 * a box the user leaves alone gives back that value. measured reads the two boxes, in millimetres,
 * once the dialog has closed.
 */
#include "app/crossmeasurementdialog.h"

#include "app/millimetrebox.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDoubleSpinBox *millimetreBox(double value, const QString &name)
{
    // Each box allows 0 to 300 millimetres, and the name given here is the box's name.
    auto *box = new MillimetreBox(name, 0, 300);
    box->setValue(value);
    return box;
}

} // namespace

CrossMeasurementDialog::CrossMeasurementDialog(const QPointF &meant, QWidget *parent)
    : QDialog(parent)
    , m_fromLeft(millimetreBox(meant.x(), QStringLiteral("crossFromLeft")))
    , m_fromTop(millimetreBox(meant.y(), QStringLiteral("crossFromTop")))
{
    setWindowTitle(QStringLiteral("Igazítás borítékkal"));
    auto *layout = new QVBoxLayout(this);
    // The meant distances are written into the text with QString::arg's default number format, so
    // 12.5 shows as "12.5".
    auto *intro = new QLabel(
        QStringLiteral("A nyomtató egy keresztet nyomtatott a borítékra: %1 mm-re a bal szélétől "
                       "és %2 mm-re a tetejétől kellett volna kerülnie. Mérje meg vonalzóval, hol "
                       "van a kereszt közepe.")
            .arg(meant.x())
            .arg(meant.y()));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("A boríték &bal szélétől:"), m_fromLeft);
    form->addRow(QStringLiteral("A boríték &tetejétől:"), m_fromTop);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The buttons get their own Hungarian labels with & shortcuts, whatever text the style's
    // standard buttons would have.
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Mégse"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QPointF CrossMeasurementDialog::measured() const
{
    // x is the distance from the left edge and y the distance from the top.
    return {m_fromLeft->value(), m_fromTop->value()};
}
