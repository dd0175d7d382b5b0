#pragma once

#include <QObject>

class QWidget;

// Keeps keys that repeat because they are held down away from a window while it is open, so that
// a key held (or stuck) from before the window opened cannot answer it: only a fresh press does.
class AutoRepeatGuard : public QObject {
    Q_OBJECT

public:
    explicit AutoRepeatGuard(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
