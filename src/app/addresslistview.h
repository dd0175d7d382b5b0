#pragma once

#include <QListView>

class QStringListModel;

// One of the two sorted address lists. It shows the lines it is given as they are; choosing a
// line, by a click or by moving the selection with the arrow keys, reports that line.
class AddressListView : public QListView {
    Q_OBJECT

public:
    explicit AddressListView(QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    QStringList lines() const;
    void clear() { setLines({}); }

signals:
    void lineChosen(const QString &line);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void chooseIndex(const QModelIndex &index);

    QStringListModel *m_model;
};
