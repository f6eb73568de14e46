#pragma once

#include "reports/HostReport.h"

#include <QObject>

class QWidget;

namespace reports {

/// The host's designer, bound to its report: opens the end-user designer
/// ("Relatórios", maximised) modally on the report's template file, with the
/// fields of the pipelines the host offers. The designer saves to the same
/// file; the report reads it again afterwards.
class HostDesigner : public QObject
{
    Q_OBJECT

public:
    HostDesigner(HostReport &report, HostReport::Pipelines pipelines, QObject *parent = nullptr);

    /// Throws report::ReportError (before the designer opens) when no
    /// template file is set, as with an empty model list, or it cannot be read.
    void showModal(QWidget *parent = nullptr);

private:
    HostReport &m_report;
    HostReport::Pipelines m_pipelines;
};

} // namespace reports
