/*
 * Runs poppler's command-line tools and parses their standard output into positioned words, page
 * sizes, text lines and rendered page images, all in millimetres. Each call starts one process and
 * waits up to 30 seconds for it. A tool that cannot start gives empty output, and so no words or
 * pages.
 */
#include "support/pdfreader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>

namespace PdfReader {

namespace {

// A point is 1/72 inch and an inch 25.4 mm, so one point is about 0.353 mm.
constexpr double mmPerPoint = 25.4 / 72.0;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QList<PdfWord> words(const QString &pdfPath)
{
    const QString html = run(QStringLiteral("pdftotext"), {"-bbox", pdfPath, "-"});
    static const QRegularExpression pageStart(QStringLiteral("<page "));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfWord> found;
    int page = 0;
    // Splitting on "<page " leaves the document header in the first piece, so mid(1) skips it and
    // pages count from 1.
    const QStringList pageTexts = html.split(pageStart);
    for (const QString &pageText : pageTexts.mid(1)) {
        ++page;
        for (const auto &match : word.globalMatch(pageText)) {
            const QRectF box(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
            // Both corner and size are scaled, so a word at xMin 72 pt starts at 25.4 mm.
            found.append({page, match.captured(5),
                          QRectF(box.topLeft() * mmPerPoint, box.size() * mmPerPoint)});
        }
    }
    return found;
}

const PdfWord *find(const QList<PdfWord> &words, const QString &text)
{
    const auto word = std::find_if(words.begin(), words.end(),
                                   [&](const PdfWord &each) { return each.text == text; });
    return word == words.end() ? nullptr : &*word;
}

QList<PdfPage> pages(const QString &pdfPath)
{
    // With an explicit page range pdfinfo prints one numbered size line per page, which is what
    // the pattern matches.
    const QString info = run(QStringLiteral("pdfinfo"), {"-f", "1", "-l", "1000", pdfPath});
    static const QRegularExpression size(
        QStringLiteral("Page +\\d+ size: +([\\d.]+) x ([\\d.]+) pts"));
    QList<PdfPage> found;
    for (const auto &match : size.globalMatch(info)) {
        found.append(
            {QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) * mmPerPoint});
    }
    return found;
}

QStringList lines(const QList<PdfWord> &words, int page)
{
    QList<PdfWord> onPage;
    std::copy_if(words.begin(), words.end(), std::back_inserter(onPage),
                 [page](const PdfWord &w) { return w.page == page; });
    // Tops within 0.5 mm count as one row, ordered left to right; otherwise the higher word comes
    // first.
    std::stable_sort(onPage.begin(), onPage.end(), [](const PdfWord &a, const PdfWord &b) {
        return a.box.top() < b.box.top() - 0.5 ||
               (std::abs(a.box.top() - b.box.top()) <= 0.5 && a.box.left() < b.box.left());
    });
    QStringList result;
    // Far above any real top, so the first word always opens a line.
    double lineTop = -100;
    for (const PdfWord &w : onPage) {
        if (std::abs(w.box.top() - lineTop) > 0.5) {
            result.append(w.text);
            lineTop = w.box.top();
        } else {
            result.last() += u' ' + w.text;
        }
    }
    return result;
}

QImage renderPage(const QString &pdfPath, int page, int dotsPerInch)
{
    // The folder and the image in it are removed at scope end, after QImage has loaded the file in
    // the return statement.
    const QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    run(QStringLiteral("pdftoppm"), {"-gray", "-singlefile", "-r", QString::number(dotsPerInch),
                                     "-f", number, "-l", number, pdfPath, prefix});
    return QImage(prefix + QStringLiteral(".pgm"));
}

} // namespace PdfReader
