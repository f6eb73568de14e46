#pragma once

#include "catalogs/ProductInfo.h"

#include "platform/ui/FormBase.h"

class FormHeading;
class QFormLayout;
class QLabel;
class QPushButton;
class TDmAssistencia;
class TDmAuxiliar;

namespace ui { class DbGrid; }

/// What the shop knows of one product: its codes, maker and prices, and the
/// stock in each of its sale units (SPTABELAESTOQUE).
class TFInfoProd : public ui::FormBase
{
    Q_OBJECT

public:
    TFInfoProd(TDmAssistencia &dm, TDmAuxiliar &aux, const QVariant &codProduto,
               QWidget *parent = nullptr);

    const std::optional<ProductInfo> &info() const { return m_info; }
    /// The text shown for a field label ("Pr. Venda"); empty when absent.
    QString shownValue(const QString &label) const;
    ui::DbGrid *stockGrid() const { return m_stock; }

private:
    void addValue(QFormLayout *form, const QString &label, const QString &value);

    std::optional<ProductInfo> m_info;
    QList<QPair<QString, QLabel *>> m_values;
    ui::DbGrid *m_stock;
    QPushButton *m_fechar;
};
