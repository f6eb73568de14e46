#pragma once

#include "reports/AnalysisQuery.h"
#include "reports/DateField.h"

#include <QVector>
#include <QWidget>


class QCheckBox;
class QLineEdit;
class QRadioButton;
class TDmAssistencia;
class TFBuilder;

namespace data {
class Dataset;
}
namespace ui {
class DbLookupCombo;
}

namespace reports {

struct AnalysisReport;

/// A required criterion of an analysis report left unchosen: refused as a
/// field is, with a plain message and the focus back in its box.
class FilterError : public DateFieldError
{
public:
    using DateFieldError::DateFieldError;
};

/// The filter fields of an analysis report: a lookup box per criterion, the
/// check box "Por Data" where the report has one, the masked dates
/// "Dt. Inicio" and "Dt. Final" (first of the month and today to start
/// with), and for the printer-choice reports the date basis "Dt.Abertura" or
/// "Dt. Finalizada". Without "Por Data" checked the dates and the basis rest.
class AnalysisFilterPanel : public QWidget
{
    Q_OBJECT

public:
    AnalysisFilterPanel(TDmAssistencia &dm, const AnalysisReport &report,
                        QWidget *parent = nullptr);
    ~AnalysisFilterPanel() override;

    /// The filter as the fields hold it; the date basis counts only with the
    /// period. Throws reports::DateFieldError for a date that applies and is
    /// empty, half-typed, no date of the calendar or a final date before the
    /// initial one, and FilterError for a required criterion left unchosen,
    /// which then has the focus.
    AnalysisFilter filter();

    /// PreparaRelatorio of both kinds of analysis form: the host filled for
    /// the filter the fields hold (see AnalysisPreparation) and the template
    /// loaded. Throws as filter() does, and what the preparation throws.
    void PreparaRelatorio(TFBuilder &builder, const QString &templateFile);
    /// The PDF's proposed name: the report and the criteria last prepared.
    QString pdfName() const;

    QVector<ui::DbLookupCombo *> lookups;
    QCheckBox *CbPorData = nullptr; ///< nullptr: the period always applies
    QLineEdit *EdDtInicio = nullptr;
    QLineEdit *EdDtFinal = nullptr;
    QRadioButton *RbDtAbertura = nullptr; ///< only in the printer-choice reports
    QRadioButton *RbDtFinalizada = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    /// The criteria's lists are read whenever the form is shown and let go
    /// when it hides.
    void openLists();
    QLineEdit *dateEdit(const QString &name);
    void enablePeriod();

    const AnalysisReport &m_report;
    QVector<data::Dataset *> m_lists;
    AnalysisFilter m_prepared;
};

} // namespace reports
