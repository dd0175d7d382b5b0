#pragma once

#include <QDoubleSpinBox>

// A length in millimetres to a tenth, between the given bounds. It takes the decimal point as
// well as the decimal comma ("1.5" as "1,5", the keypad's key on any layout), and shows the
// comma at once, so a dot never silently multiplies the value by ten.
class MillimetreBox : public QDoubleSpinBox {
    Q_OBJECT

public:
    MillimetreBox(const QString &name, double lowest, double highest, QWidget *parent = nullptr);

protected:
    QValidator::State validate(QString &text, int &position) const override;
    double valueFromText(const QString &text) const override;

private:
    QString withDecimalComma(QString text) const;
};
