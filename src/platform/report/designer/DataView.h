#pragma once

#include "platform/report/designer/FirstRecords.h"
#include "platform/report/document/DisplayList.h"
#include "platform/report/layout/TextFitting.h"
#include "platform/report/layout/TextMeasure.h"
#include "platform/report/model/Template.h"

#include <QHash>
#include <QImage>

#include <optional>

namespace report {

class PipelineSet;

/// What an element shows on the designer's page when the page shows data.
struct ShownData
{
    QString text;        ///< what it prints, or why it cannot print (failed)
    bool failed = false;
    bool hidden = false; ///< it does not print for the first records
    QImage image;        ///< a picture's
    DisplayList drawing; ///< a bar code's modules and text, in the element's coordinates
    /// A text's lines as the report fits them into the box (grown, shrunk, cut).
    std::optional<FittedText> fitted;
};

/// The designer's view of a template with data: what each element prints
/// for the first records of the pipelines, pictures and bar codes drawn.
/// Values, pictures and texts are kept once computed; refresh() reads the
/// records again.
class DataView
{
public:
    /// Pictures named by file are read from \a baseFolder (the template's folder).
    DataView(PipelineSet &pipelines, const QString &baseFolder);

    void refresh();
    bool isRead() const { return m_records.isRead(); }

    /// The text a text element prints: a label's own, a field's value;
    /// nothing for a calculation, whose total is known only when the report
    /// runs. Throws ReportError when the value cannot be computed.
    std::optional<QString> printedText(const Element &element, const Band &band,
                                       const Template &tpl) const;
    ShownData shown(const Element &element, const Band &band, const Template &tpl) const;
    /// False when the element does not print for the first records: its
    /// condition does not hold, or its band's pipeline has no record. True
    /// before the records are read, and when the condition cannot be computed.
    bool prints(const Element &element, const Band &band) const;
    TextMeasure &measure() const { return m_measure; }
    /// The text fitted into the element's box as the run fits it: a page
    /// footer and a label of a label sheet keep their height.
    FittedText fit(const Element &element, const Band &band, const Template &tpl,
                   const QString &text) const;

private:
    QImage picture(const Element &element, const Band &band) const;
    void drawBarcode(const Element &element, const Band &band, ShownData &shown) const;

    FirstRecords m_records;
    QString m_baseFolder;
    mutable TextMeasure m_measure;
    mutable QHash<QString, QImage> m_pictures;
};

} // namespace report
