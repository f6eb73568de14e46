/*
 * Lists the designer's warnings and reports which element the user wants to see. showWarnings()
 * replaces the whole list and stores each warning's element reference in its item; activating an
 * item sends that reference out through elementWanted().
 */
#include "platform/report/designer/WarningList.h"

#include "platform/ui/FormKeys.h"

#include <QApplication>
#include <QStyle>

namespace report {

namespace {

// Only real warnings carry these roles, so a valid band value is what tells a warning from the
// placeholder row.
constexpr int kBandRole = Qt::UserRole + 1;
constexpr int kElementRole = Qt::UserRole + 2;

} // namespace

WarningList::WarningList(QWidget *parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setWordWrap(true);
    setProperty(ui::FormKeys::kTakesEnter, true);
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
        if (item->data(0, kBandRole).isValid())
            Q_EMIT elementWanted({item->data(0, kBandRole).toInt(),
                                  item->data(0, kElementRole).toInt()});
    });
    // Starts with the placeholder, so the list is not blank before the first check.
    showWarnings({});
}

void WarningList::showWarnings(const std::vector<DesignWarning> &warnings)
{
    clear();
    if (warnings.empty()) {
        auto *none = new QTreeWidgetItem(
                this, {QStringLiteral("Nenhum texto cortado nem elemento fora do lugar.")});
        // Enabled but not selectable; having no band data, the row is also skipped by texts() and
        // by activation.
        none->setFlags(Qt::ItemIsEnabled);
        return;
    }
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const DesignWarning &warning : warnings) {
        auto *item = new QTreeWidgetItem(this, {warning.text});
        item->setIcon(0, icon);
        item->setToolTip(0, warning.text);
        item->setData(0, kBandRole, warning.element.band);
        item->setData(0, kElementRole, warning.element.index);
    }
}

QStringList WarningList::texts() const
{
    QStringList texts;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->data(0, kBandRole).isValid())
            texts << topLevelItem(i)->text(0);
    }
    return texts;
}

} // namespace report
