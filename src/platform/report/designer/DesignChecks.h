#pragma once

#include "platform/report/designer/DesignerSelection.h"
#include "platform/report/model/Template.h"

#include <QString>

#include <optional>
#include <vector>

namespace report {

class DataView;
struct ReportWarning;

/// Something of the template that will not print as it stands.
struct DesignWarning
{
    enum class Kind {
        CutText,     ///< a text longer than its box: part of it will not print
        OffPage,     ///< past the margins or the sheet
        OutsideBand, ///< standing out of its band, over the next one
        TouchesFrame, ///< a text that touches the frame of a box around it
        Unprintable, ///< a bar code or picture that will print a notice instead
    };
    Kind kind = Kind::CutText;
    ElementRef element;
    QString text; ///< says what and where, in Portuguese

    friend bool operator==(const DesignWarning &, const DesignWarning &) = default;
};

/// The warnings of a template as the designer can tell them without running
/// the report: texts cut in their boxes (a label's own text, a field's value
/// for the first records), texts that touch a box's frame, elements off the
/// page or out of their band, bar codes and pictures that cannot print.
std::vector<DesignWarning> checkDesign(const Template &tpl, const DataView &data);

/// The warnings of a run of the report (every row of its data) on the
/// template's elements, by band and element name, each in the run's words
/// with its page.
std::vector<DesignWarning> runWarnings(const Template &tpl,
                                       const std::vector<ReportWarning> &warnings);

/// checkDesign() as the designer runs it after every change: a band that did
/// not change keeps the warnings found for it before.
class DesignChecker
{
public:
    explicit DesignChecker(const DataView &data);
    std::vector<DesignWarning> check(const Template &tpl);
    /// Checks everything anew next time (the data was read again).
    void forget() { m_bands.clear(); }

private:
    struct Checked
    {
        std::optional<Band> band; ///< as it was checked; none before the first check
        std::vector<DesignWarning> warnings;
    };
    const DataView &m_data;
    QString m_name;
    PageSetup m_page;
    std::vector<Checked> m_bands;
};

} // namespace report
