#pragma once

#include "platform/report/designer/DesignChecks.h"

#include <QTreeWidget>

namespace report {

/// The list "Textos cortados": every text the template will cut and every
/// element off the page or out of its band, as the designer's checks find
/// them. Enter or a double click goes to the element.
class WarningList : public QTreeWidget
{
    Q_OBJECT

public:
    explicit WarningList(QWidget *parent = nullptr);

    void showWarnings(const std::vector<DesignWarning> &warnings);
    /// The warnings' texts as listed, for a glance (and the tests).
    QStringList texts() const;

Q_SIGNALS:
    void elementWanted(const report::ElementRef &ref);
};

} // namespace report
