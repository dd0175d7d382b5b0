#pragma once

#include "labels/labeltemplate.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// Reads the label template database's XML files (a <Glabels-templates> element of <Template>s,
// lengths in points unless they carry "mm", "cm", "in" or "pc"). A template the program cannot
// use is skipped and counted: paper other than A4 or Letter, a label that is not a rectangle
// (round, elliptic, CD), a missing or impossible size or layout, labels outside the paper, a file
// that is not such XML. A template that names another as its equivalent takes that one's sheet
// once every file is read.
class TemplateReader {
public:
    // Reads one file's content.
    void read(const QByteArray &xml);
    // The usable templates read so far, the equivalents resolved.
    QList<LabelTemplate> templates() const;
    // How many templates were skipped, an equivalent of a skipped or missing one included.
    int skipped() const;

private:
    struct Equivalent {
        QString brand;
        QString part;
        QString equivalentPart;
    };

    // Where each usable template read is in m_templates, by brand and part.
    QHash<QString, qsizetype> indexByPart() const;

    QList<LabelTemplate> m_templates;
    QList<Equivalent> m_equivalents;
    int m_skipped = 0;
};
