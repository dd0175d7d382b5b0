#pragma once

#include "labels/labeltemplate.h"
#include "labels/templatereader.h"

// Three products of different geometry, as the label template database describes them:
// Zweckform 3475 (70 × 36 mm, 3 × 8, flush with the paper's sides, no markup margin, in points),
// Avery 7160 (63.5 × 38.1 mm, 3 × 7, gaps between the columns, a top margin, rounded corners and a
// 5 pt markup margin) and Avery 5160 (2 5/8 × 1 in, 3 × 10 on Letter, in inches).
namespace LabelProducts {

// The three as a template database file.
inline QByteArray xml()
{
    return R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Zweckform" part="3475" size="A4" _description="Address Labels">
    <Label-rectangle id="0" width="198.570" height="102.121" round="0">
      <Markup-margin size="0"/>
      <Layout nx="3" ny="8" x0="0" y0="12.566" dx="198.570" dy="102.121"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="7160" size="A4" _description="Mailing labels">
    <Label-rectangle id="0" width="181.4" height="108.0" round="5">
      <Markup-margin size="5"/>
      <Layout nx="3" ny="7" x0="21.2" y0="43.9" dx="187.2" dy="108.0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Avery" part="5160" size="US-Letter" _description="Address Labels">
    <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
      <Markup-margin size="0.0625in"/>
      <Layout nx="3" ny="10" x0="0.15625in" y0="0.5in" dx="2.78125in" dy="1in"/>
    </Label-rectangle>
  </Template>
</Glabels-templates>)";
}

inline QList<LabelTemplate> three()
{
    TemplateReader reader;
    reader.read(xml());
    return reader.templates();
}

// One of the three, by its part number.
inline LabelTemplate byPart(const QString &part)
{
    for (const LabelTemplate &product : three()) {
        if (product.part == part)
            return product;
    }
    return {};
}

} // namespace LabelProducts
