/*
 * Picks the test sheet's ruler numbers and cross-hair labels out of one page's words, moved so
 * that coordinates count from the printable corner. misplaced asks topRulerNumber, leftRulerNumber
 * and crossHairLabel for each expected mark and compares each answer with its expected millimetre
 * position. Any lookup that finds nothing gives NaN, which misplaced reports as wrong.
 */
#include "support/testsheetwords.h"

#include <cmath>
#include <limits>

namespace {

// Top ruler numbers stand within 8 mm of the top and right of 6 mm, so the left ruler's numbers
// near the corner are not taken, and the other way round.
constexpr double rulerBand = 8;
constexpr double missing = std::numeric_limits<double>::quiet_NaN();

} // namespace

TestSheetWords::TestSheetWords(const QList<PdfWord> &words, int page,
                               const QPointF &printableCorner)
{
    // Each word is a copy, so moving its box leaves the caller's list untouched.
    for (PdfWord word : words) {
        if (word.page != page)
            continue;
        word.box.translate(-printableCorner);
        m_words.append(word);
    }
}

const PdfWord *TestSheetWords::find(const QString &text,
                                    const std::function<bool(const QRectF &)> &where) const
{
    const auto word = std::find_if(m_words.begin(), m_words.end(), [&](const PdfWord &w) {
        return w.text == text && where(w.box);
    });
    return word == m_words.end() ? nullptr : &*word;
}

double TestSheetWords::topRulerNumber(int value) const
{
    const PdfWord *word = find(QString::number(value), [](const QRectF &box) {
        return box.top() < rulerBand && box.left() > rulerBand - 2;
    });
    return word ? word->box.center().x() : missing;
}

double TestSheetWords::leftRulerNumber(int value) const
{
    const PdfWord *word = find(QString::number(value), [](const QRectF &box) {
        return box.left() < rulerBand && box.top() > rulerBand - 2;
    });
    return word ? word->box.center().y() : missing;
}

QStringList TestSheetWords::misplaced(const EnvelopeOffsets &offsets, int shift) const
{
    QStringList wrong;
    const auto check = [&](const QString &what, double at, double expected) {
        // Written as a negated <=, so a NaN, which compares false, is reported. For example, 50.15
        // against 50 passes.
        if (!(std::abs(at - expected) <= 0.2))
            wrong.append(QStringLiteral("%1 at %2 mm, not %3").arg(what).arg(at).arg(expected));
    };
    for (const int mm : {10, 50, 100}) {
        check(QStringLiteral("top ruler %1").arg(mm), topRulerNumber(mm), mm);
        // Left ruler numbers sit lower by the shift: with shift 3, number 10 is expected at 13 mm.
        check(QStringLiteral("left ruler %1").arg(mm), leftRulerNumber(mm), shift + mm);
    }
    const QList<std::tuple<QString, int, int>> blocks{
        {QStringLiteral("Feladó"), offsets.senderLeft, offsets.senderTop},
        {QStringLiteral("Címzett"), offsets.recipientLeft, offsets.recipientTop}};
    for (const auto &[block, left, top] : blocks) {
        // The label is looked up by its first two words, for example "Feladó" and "20/30" for left
        // 20 and top 30.
        const QString label = QStringLiteral("%1 %2/%3 mm").arg(block).arg(left).arg(top);
        const QPointF at = crossHairLabel(label);
        check(label + QStringLiteral(" across"), at.x(), left);
        check(label + QStringLiteral(" down"), at.y(), shift + top);
    }
    return wrong;
}

QPointF TestSheetWords::crossHairLabel(const QString &label) const
{
    const QStringList parts = label.split(u' ');
    for (const PdfWord &first : m_words) {
        if (first.text != parts.value(0))
            continue;
        for (const PdfWord &second : m_words) {
            // The second word must lie to the right on the same line, tops within 0.3 mm. The
            // marked point is 1.5 mm left of the first word and 1 mm below its bottom.
            if (second.text == parts.value(1) && second.box.left() > first.box.left() &&
                std::abs(second.box.top() - first.box.top()) < 0.3)
                return {first.box.left() - 1.5, first.box.bottom() + 1};
        }
    }
    return {missing, missing};
}
