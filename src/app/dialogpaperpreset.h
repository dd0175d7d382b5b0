#pragma once

#include <QObject>
#include <QPageSize>
#include <QString>

class QPrinter;

// Keeps the paper a printer was given before Qt's print dialog opens. Qt's dialog builds its page
// settings from the printer's own default paper, and on OK writes that paper back over the one
// given, even when the user never looked at the page settings. While it lives, this selects the
// given paper whenever the dialog's page settings appear (for the printer it was given for);
// restore() puts it back after OK when the user never saw them.
class DialogPaperPreset : public QObject {
    Q_OBJECT

public:
    explicit DialogPaperPreset(const QPrinter &printer);

    // After the dialog's OK.
    void restore(QPrinter &printer) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPageSize m_paper;
    QString m_printerName;
    bool m_pageSettingsShown = false;
};
