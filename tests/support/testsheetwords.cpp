#include "support/testsheetwords.h"

#include <cmath>
#include <limits>

namespace {

constexpr double rulerBand = 8;
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

} // namespace

TestSheetWords::TestSheetWords(const QList<PdfWord> &words, int page,
                               const QPointF &printableCorner)
{
    for (PdfWord word : words) {
        if (word.page != page)
            continue;
        word.box.translate(-printableCorner);
        m_words.append(word);
    }
}

double TestSheetWords::topRulerNumber(int value) const
{
    for (const PdfWord &word : m_words) {
        if (word.text == QString::number(value) && word.box.top() < rulerBand &&
            word.box.left() > rulerBand - 2)
            return word.box.center().x();
    }
    return missing;
}

double TestSheetWords::leftRulerNumber(int value) const
{
    for (const PdfWord &word : m_words) {
        if (word.text == QString::number(value) && word.box.left() < rulerBand &&
            word.box.top() > rulerBand - 2)
            return word.box.center().y();
    }
    return missing;
}

QPointF TestSheetWords::crossHairLabel(const QString &label) const
{
    const QStringList parts = label.split(u' ');
    for (const PdfWord &first : m_words) {
        if (first.text != parts.value(0))
            continue;
        for (const PdfWord &second : m_words) {
            if (second.text == parts.value(1) && second.box.left() > first.box.left() &&
                std::abs(second.box.top() - first.box.top()) < 0.3)
                return {first.box.left() - 1.5, first.box.bottom() + 1};
        }
    }
    return {missing, missing};
}
