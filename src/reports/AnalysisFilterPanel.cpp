/*
 * Builds the filter fields of an analysis report from its description and turns what they hold
 * into an AnalysisFilter. filter() reads the lookups first and then the period, and throws at the
 * first problem with the field to blame. PreparaRelatorio() hands that filter to
 * AnalysisPreparation and keeps it for pdfName(). The lookups stand in the order of the report's
 * criteria, and one index serves both, so that order must hold. The lists are opened when the
 * panel is shown and closed when it hides.
 */
#include "reports/AnalysisFilterPanel.h"

#include "reports/AnalysisPreparation.h"
#include "reports/AnalysisReport.h"
#include "reports/DateField.h"
#include "reports/PdfExport.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DbLookupCombo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditMask.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShowEvent>

namespace reports {

namespace {

YearDigits yearDigits(const AnalysisReport &report)
{
    // "!99/99/9999;1;_" gives four digits, "!99/99/00;1;_" gives two.
    return report.dateMask.contains(QStringLiteral("9999")) ? YearDigits::Four : YearDigits::Two;
}

QString shownDate(const QDate &date, YearDigits digits)
{
    // The text has to fill the field's mask exactly: 5 March 2024 is "05/03/2024" with four digits
    // and "05/03/24" with two.
    return date.toString(digits == YearDigits::Four ? QStringLiteral("dd/MM/yyyy")
                                                    : QStringLiteral("dd/MM/yy"));
}

} // namespace

AnalysisFilterPanel::AnalysisFilterPanel(TDmAssistencia &dm, const AnalysisReport &report,
                                         QWidget *parent)
    : QWidget(parent)
    , m_report(report)
{
    auto layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setColumnStretch(1, 1);
    int row = 0;
    for (const AnalysisCriterion &criterion : report.criteria) {
        auto list =
            new data::Dataset(QStringLiteral("QLista") + criterion.name, &dm.TsAssistencia(), this);
        // The list only gets its SQL here; showEvent() opens it.
        list->setSql(criterion.listSql);
        m_lists << list;
        auto lookup = new ui::DbLookupCombo(this);
        lookup->setObjectName(QStringLiteral("Lc") + criterion.name);
        lookup->setList(list, criterion.keyField, criterion.displayField);
        lookup->setMinimumWidth(320);
        // The position matters: filter() appends the keys in this order, and missingCriterion()
        // returns an index into it.
        lookups << lookup;
        auto label = new QLabel(criterion.caption, this);
        label->setBuddy(lookup);
        layout->addWidget(label, row, 0);
        layout->addWidget(lookup, row, 1);
        ++row;
    }

    auto period = new QHBoxLayout;
    if (report.hasPorData) {
        CbPorData = new QCheckBox(QStringLiteral("Por Data"), this);
        CbPorData->setObjectName(QStringLiteral("CbPorData"));
        period->addWidget(CbPorData);
        period->addSpacing(12);
        // The slot takes no argument and reads the box itself, so the constructor can call it too.
        connect(CbPorData, &QCheckBox::toggled, this, &AnalysisFilterPanel::enablePeriod);
    }
    // Made here so that Tab and Enter walk the fields in the order they stand.
    EdDtInicio = dateEdit(QStringLiteral("EdDtInicio"));
    EdDtFinal = dateEdit(QStringLiteral("EdDtFinal"));
    for (const auto &[caption, edit] : {std::pair{QStringLiteral("Dt. Inicio"), EdDtInicio},
                                        std::pair{QStringLiteral("Dt. Final"), EdDtFinal}}) {
        auto label = new QLabel(caption, this);
        label->setBuddy(edit);
        period->addWidget(label);
        period->addWidget(edit);
        period->addSpacing(8);
    }
    period->addStretch();
    layout->addLayout(period, row++, 0, 1, 2);

    if (report.variant == AnalysisVariant::PrinterChoice) {
        RbDtAbertura = new QRadioButton(QStringLiteral("Dt.Abertura"), this);
        RbDtAbertura->setObjectName(QStringLiteral("RbDtAbertura"));
        // Matches the default DateBasis::Abertura. Both buttons have this panel as parent, so Qt
        // unchecks one when the other is checked.
        RbDtAbertura->setChecked(true);
        RbDtFinalizada = new QRadioButton(QStringLiteral("Dt. Finalizada"), this);
        RbDtFinalizada->setObjectName(QStringLiteral("RbDtFinalizada"));
        auto basis = new QHBoxLayout;
        basis->addWidget(RbDtAbertura);
        basis->addWidget(RbDtFinalizada);
        basis->addStretch();
        layout->addLayout(basis, row++, 0, 1, 2);
    }

    const YearDigits digits = yearDigits(report);
    const QDate today = QDate::currentDate();
    // On 15 March 2024 the fields start as 01/03 and 15/03 of that year.
    EdDtInicio->setText(shownDate(QDate(today.year(), today.month(), 1), digits));
    EdDtFinal->setText(shownDate(today, digits));
    // No toggled signal has come yet, so the starting state is set by hand: with an unchecked "Por
    // Data" the dates start disabled.
    enablePeriod();
}

AnalysisFilterPanel::~AnalysisFilterPanel() = default;

QLineEdit *AnalysisFilterPanel::dateEdit(const QString &name)
{
    auto edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setInputMask(ui::convertEditMask(m_report.dateMask).qtMask);
    edit->setMaximumWidth(100);
    return edit;
}

void AnalysisFilterPanel::enablePeriod()
{
    // Without the check box the period cannot be switched off.
    const bool on = !CbPorData || CbPorData->isChecked();
    for (QWidget *field :
         {static_cast<QWidget *>(EdDtInicio), static_cast<QWidget *>(EdDtFinal),
          static_cast<QWidget *>(RbDtAbertura), static_cast<QWidget *>(RbDtFinalizada)}) {
        // The radio buttons are null outside the printer-choice reports.
        if (field)
            field->setEnabled(on);
    }
}

void AnalysisFilterPanel::openLists()
{
    for (data::Dataset *list : std::as_const(m_lists)) {
        // Closed first, so that a list still open from an earlier showing is read again.
        list->close();
        list->open();
    }
}

void AnalysisFilterPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimised window is restored; they
    // do not reread the lists. The queries may throw, and an exception must not leave a Qt event
    // handler.
    if (!event->spontaneous())
        ui::guarded([this] { openLists(); });
}

void AnalysisFilterPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous()) {
        for (data::Dataset *list : std::as_const(m_lists))
            list->close();
    }
}

AnalysisFilter AnalysisFilterPanel::filter()
{
    AnalysisFilter filter;
    for (ui::DbLookupCombo *lookup : lookups) {
        filter.criteria << lookup->keyValue();
        // The text counts only together with a key; an unchosen criterion gets an empty one, which
        // keeps both lists the same length.
        filter.criteriaTexts << (lookup->keyValue().isNull() ? QString() : lookup->currentText());
    }
    const int missing = missingCriterion(m_report, filter);
    if (missing >= 0) {
        throw FilterError(m_report.criteria[missing].missingMessage, lookups[missing]);
    }
    filter.porData = CbPorData && CbPorData->isChecked();
    // Dates that do not apply are not read, so a half-typed one behind an unchecked "Por Data"
    // stops nothing. The filter then keeps invalid dates and the basis Abertura.
    if (usesPeriod(m_report, filter)) {
        if (RbDtFinalizada && RbDtFinalizada->isChecked())
            filter.basis = DateBasis::Finalizada;
        const YearDigits digits = yearDigits(m_report);
        filter.inicio = fieldDate(EdDtInicio, QStringLiteral("Dt. Inicio"), digits);
        filter.final = fieldDate(EdDtFinal, QStringLiteral("Dt. Final"), digits);
        // Needs both dates, so it comes after they are read; the error points at the final date.
        const QString problem = periodProblem(m_report, filter);
        if (!problem.isEmpty())
            throw DateFieldError(problem, EdDtFinal);
    }
    return filter;
}

void AnalysisFilterPanel::PreparaRelatorio(TFBuilder &builder, const QString &templateFile)
{
    // Read before the builder is touched: a refused filter leaves the host as it was.
    const AnalysisFilter chosen = filter();
    AnalysisPreparation(builder, m_report).PreparaRelatorio(chosen, templateFile);
    // Set only once the preparation has succeeded, so pdfName() does not name a report that
    // failed.
    m_prepared = chosen;
}

QString AnalysisFilterPanel::pdfName() const
{
    QStringList subject = m_prepared.criteriaTexts;
    // Unchosen criteria left empty texts, which would put stray separators in the name: "Entregue"
    // and "" give "Entregue", not "Entregue - ".
    subject.removeAll(QString());
    return pdfFileName(m_report.heading, subject.join(QStringLiteral(" - ")));
}

} // namespace reports
