#include "labels/templatereader.h"

#include <QRectF>
#include <cstdlib>

// Any bytes as a label templates file: every template read is a sheet whose labels all lie on
// its paper, with a size, and at least one label; nothing else is taken.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TemplateReader reader;
    reader.read(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (reader.skipped() < 0)
        std::abort();
    for (const LabelTemplate &label : reader.templates()) {
        const QRectF paper =
            QRectF(QPointF(0, 0), label.paperSize()).adjusted(-0.5, -0.5, 0.5, 0.5);
        if (label.labelsPerSheet() < 1 || label.labelSize.isEmpty())
            std::abort();
        for (const QRectF &rect : label.labels()) {
            if (!paper.contains(rect))
                std::abort();
        }
    }
    return 0;
}
