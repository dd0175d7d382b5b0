#pragma once

#include "app/printdialogs.h"

#include <QObject>
#include <QString>

class QComboBox;
class QPrintDialog;
class QPrinter;

// Gives each printer chosen in Qt's print dialog the paper it is set up to take. Qt's dialog
// builds its page settings from the chosen printer's own default paper, anew whenever another
// printer is chosen, and on OK writes that paper back over the one given, even when the user
// never looked at the page settings. While it lives, this selects the printer's set-up paper
// whenever the dialog's page settings appear; restore() puts it on the printer after OK unless
// the user saw the page settings of the printer chosen.
class DialogPaperPreset : public QObject {
    Q_OBJECT

public:
    DialogPaperPreset(QPrintDialog &dialog, PrintDialogs::PaperFor paperFor);

    // After the dialog's OK.
    void restore(QPrinter &printer) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PrintDialogs::PaperFor m_paperFor;
    QComboBox *m_printers;
    // The printer whose page settings the user has seen since it was chosen.
    QString m_pageSettingsShownFor;
};
