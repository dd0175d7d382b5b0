#pragma once

#include <QDialog>
#include <QPointF>

class QDoubleSpinBox;

// Asks where the calibration cross landed on the envelope: its centre's distance from the
// envelope's left and top edges in millimetres, starting at where it was meant to land.
class CrossMeasurementDialog : public QDialog {
    Q_OBJECT

public:
    CrossMeasurementDialog(const QPointF &meant, QWidget *parent = nullptr);

    QPointF measured() const;

private:
    QDoubleSpinBox *m_fromLeft;
    QDoubleSpinBox *m_fromTop;
};
