#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

// The words of a PDF file as poppler's pdftotext reads them back, with their boxes in
// millimetres from the top-left corner of their page.
struct PdfWord {
    int page;
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF sizeMm;
};

namespace PdfReader {

QList<PdfWord> words(const QString &pdfPath);
// The first word of that text, or none.
const PdfWord *find(const QList<PdfWord> &words, const QString &text);
QList<PdfPage> pages(const QString &pdfPath);
// The words of one page whose tops lie within half a millimetre of each other, joined by
// spaces, from the top of the page down.
QStringList lines(const QList<PdfWord> &words, int page);
// One page as poppler's pdftoppm renders it, in grey, at the given dots per inch.
QImage renderPage(const QString &pdfPath, int page, int dotsPerInch);

} // namespace PdfReader
