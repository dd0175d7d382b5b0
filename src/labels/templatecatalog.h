#pragma once

#include "labels/labeltemplate.h"

#include <QList>
#include <QStringList>

// The label products the program offers: every usable template of the label template database
// installed on the system, and of the templates the user keeps in the home folder, read when
// first asked for (never at start-up).
struct TemplateCatalog {
    QList<LabelTemplate> products;
    // Templates, and files, that could not be used.
    int skipped = 0;

    // Reads the "*-templates.xml" and "*.template" files of the folders; the products by brand
    // and part. A file larger than any real database file is skipped as one.
    static TemplateCatalog read(const QStringList &folders);
    // The system's database folder and the user's own template folders.
    static QStringList folders();
};
