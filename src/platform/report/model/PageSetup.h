#pragma once

#include <QSizeF>

namespace report {

enum class Paper { A4, Continuous, Ledger, LabelSheet, Custom };
enum class Orientation { Portrait, Landscape };

/// A sheet of labels: the detail band prints once per cell, across then down.
struct LabelGrid
{
    int columns = 2;
    int rows = 8;
    double width = 99.0; ///< one label, millimetres
    double height = 34.0;
    double columnGap = 2.0;
    double rowGap = 0.0;

    friend bool operator==(const LabelGrid &, const LabelGrid &) = default;
};

/// Paper, orientation and margins of a template, all lengths in millimetres.
/// A4, the continuous form (240 x 280 mm, 80 columns) and the ledger form
/// ("Razão", 381 x 279.4 mm, 132 columns; always wide) have fixed sizes;
/// width and height apply to Custom and LabelSheet. An endless continuous
/// form never breaks: its one page is as tall as what it prints.
struct PageSetup
{
    Paper paper = Paper::A4;
    Orientation orientation = Orientation::Portrait;
    double width = 210.0;
    double height = 297.0;
    bool endless = false;
    double marginLeft = 5.0;
    double marginTop = 5.0;
    double marginRight = 5.0;
    double marginBottom = 5.0;
    LabelGrid labels;

    /// The sheet as printed, orientation applied.
    QSizeF pageSize() const;
    /// Width available between the margins.
    double printableWidth() const { return pageSize().width() - marginLeft - marginRight; }

    friend bool operator==(const PageSetup &, const PageSetup &) = default;
};

} // namespace report
