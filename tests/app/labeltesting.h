#pragma once

#include "../labels/labelproducts.h"
#include "app/labelcommands.h"
#include "app/labeldialog.h"
#include "support/pdfreader.h"
#include "support/scripteddialogs.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// What the label tests share: recipients named N01, N02 and so on, label commands over the three
// test products, and the label dialog driven as the user drives it.
namespace LabelTesting {

inline constexpr double tolerance = 0.2;

inline AddressRecord recipient(const QString &name)
{
    return AddressRecord::fromTexts({name, QStringLiteral("második sor"), QStringLiteral("Győr"),
                                     QStringLiteral("Fő utca 1."), QStringLiteral("9021")});
}

inline QList<AddressRecord> recipients(int count)
{
    QList<AddressRecord> records;
    for (int i = 1; i <= count; ++i)
        records.append(recipient(QStringLiteral("N%1").arg(i, 2, 10, QChar(u'0'))));
    return records;
}

// Label commands over a folder holding the three test products, remembering into a file of its
// own, answered from a script.
struct LabelFixture {
    LabelFixture()
    {
        QFile templates(folder.filePath(QStringLiteral("test-templates.xml")));
        templates.open(QIODevice::WriteOnly);
        templates.write(LabelProducts::xml());
    }
    QString pdf() const { return folder.filePath(QStringLiteral("labels.pdf")); }
    // The next print dialog prints into the PDF file.
    void printToPdf()
    {
        dialogs.answerPrintDialog([this](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf());
            return true;
        });
    }
    LabelMemory memory() const { return LabelMemory(folder.filePath(QStringLiteral("m.ini"))); }

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    LabelCommands labels{
        dialogs, dialogs, dialogs, folder.filePath(QStringLiteral("m.ini")), {folder.path()}};
};

// When the label dialog opens next, does what the user does in it, then closes it if it is
// still open.
inline void inLabelDialog(const std::function<void(LabelDialog *)> &act)
{
    QTimer::singleShot(0, qApp, [act] {
        auto *dialog = qobject_cast<LabelDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

inline void typeAndEnter(LabelDialog *dialog, const QString &filter)
{
    auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("productFilter"));
    QCOMPARE(dialog->focusWidget(), box);
    QTest::keyClicks(box, filter);
    QTest::keyClick(box, Qt::Key_Return);
}

} // namespace LabelTesting
