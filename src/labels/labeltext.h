#pragma once

#include <QList>
#include <QString>
#include <array>

// What one label says: the recipient block in the envelope's order and style (name, second name,
// town in capitals and underlined, street address, and the postcode in larger type), or the
// sender block, each line as it is printed. Empty lines are left out, as a label has no room to
// spare.
struct LabelText {
    enum class Style { Plain, Town, Postcode };
    struct Line {
        QString text;
        Style style = Style::Plain;
    };

    // Whose label it is, as the user knows it: the recipient's name, or the sender's first line.
    QString owner;
    // The size of the plain lines' type before any shrinking, in points.
    qreal points = 14;
    QList<Line> lines;

    // Name, second name line, town, street address, postcode, as an envelope's recipient block.
    static LabelText recipient(const std::array<QString, 5> &fields);
    // The four lines of the sender block.
    static LabelText sender(const std::array<QString, 4> &lines);
};
