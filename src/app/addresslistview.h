#pragma once

#include <QListView>

class QStringListModel;

// One of the two sorted address lists. It shows the lines it is given as they are; choosing a
// line, by a click or by moving the selection with the arrow keys, reports that line. A list that
// allows several selected lines (Ctrl and Shift with a click or the arrow keys, Ctrl+A) still
// reports the line clicked or moved to last, and tells how many lines are selected. New lines
// start with none selected.
class AddressListView : public QListView {
    Q_OBJECT

public:
    explicit AddressListView(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const;
    void clear() { setLines({}); }
    // The selected lines, in list order.
    QStringList selectedLines() const;

signals:
    void lineChosen(const QString &line);
    void selectionCountChanged(int count);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseIndex(const QModelIndex &index);
    int selectedRowCount() const;

    QStringListModel *m_model;
};
