#pragma once

#include "reports/AnalysisReport.h"

#include <QString>
#include <QVector>

class QDialog;
class QMenu;
class QWidget;
class TDmAssistencia;
class TDmAuxiliar;

namespace reports {

/// An item of a menu that opens an analysis report.
struct AnalysisMenuItem
{
    QString caption;
    AnalysisKind kind;
};

/// The service-order browser's submenu "Relatórios".
QVector<AnalysisMenuItem> browserReportItems();
/// The menu window's menu "Relatórios".
QVector<AnalysisMenuItem> menuWindowReportItems();

/// Adds the items to \a menu, each opening its report over \a parent; the
/// actions are named "Mn" and the form's name without its "F"
/// ("MnRelOsPorCondicao").
void addAnalysisItems(QMenu *menu, const QVector<AnalysisMenuItem> &items, TDmAssistencia &dm,
                      TDmAuxiliar &aux, QWidget *parent);

/// The report's form, not shown yet. Throws fb::Error without a connection.
QDialog *makeAnalysisForm(AnalysisKind kind, TDmAssistencia &dm, TDmAuxiliar &aux,
                          QWidget *parent = nullptr);

/// Opens the report's form modally over \a parent. A form with a model list
/// frees itself when it closes; the others are freed here. Without a
/// connection it says so and opens nothing.
void openAnalysisReport(AnalysisKind kind, TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent);

} // namespace reports
