#pragma once

#include "labels/labeltemplate.h"

#include <QDialog>
#include <QPointF>
#include <functional>

class LabelMemory;
class LabelSheetPicture;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTreeWidget;

// The label dialog: the product, picked from a list that narrows as the user types (Enter
// prints on the first product that matches); the first free label of a partly used sheet, in a
// picture of the sheet; for return-address labels, how many; and the printer's feed correction
// for the product. Its buttons print a test sheet, show the preview or print; the dialog closes
// once the labels are printed. The product, the start and the correction are remembered.
class LabelDialog : public QDialog {
    Q_OBJECT

public:
    enum class Action { TestSheet, Preview, Print };
    struct Choice {
        LabelTemplate product;
        int firstLabel = 0;
        QPointF correction;
        // How many labels, where the dialog asks (return-address labels).
        int count = 0;
    };
    // Does what the button asks; true when the labels were printed.
    using Act = std::function<bool(Action, const Choice &)>;

    // labelCount is the number of labels when known (recipients), or 0 to ask for it.
    LabelDialog(const QString &title, const QList<LabelTemplate> &products, int labelCount,
                LabelMemory &memory, Act act, QWidget *parent = nullptr);

    // The products listed under the filter, in list order.
    QList<LabelTemplate> shownProducts() const;

private slots:
    void filter(const QString &text);
    void showProduct();

private:
    void run(Action action);
    std::optional<LabelTemplate> currentProduct() const;
    void showStart(int label);

    QList<LabelTemplate> m_products;
    int m_labelCount;
    LabelMemory &m_memory;
    Act m_act;
    QLineEdit *m_filter;
    QTreeWidget *m_list;
    LabelSheetPicture *m_picture;
    QLabel *m_start;
    QSpinBox *m_count = nullptr;
    QDoubleSpinBox *m_right;
    QDoubleSpinBox *m_down;
};
