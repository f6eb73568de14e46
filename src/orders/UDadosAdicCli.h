#pragma once

#include "platform/ui/FormBase.h"

namespace data { class DataSource; }
namespace ui { class DbGrid; class DbLabel; }

/// "Informações": the additional data of the browser's current customer, in
/// a window of its own at the bottom right of the screen that follows the
/// browser's row. Closing it closes the data and frees the window.
class TFDadosAdicCli : public ui::FormBase
{
    Q_OBJECT

public:
    /// \a dadosAdic: the customer's additional data (NOME, DESCRICAO);
    /// \a order: the browser's row, whose customer the heading names.
    TFDadosAdicCli(data::DataSource *dadosAdic, data::DataSource *order,
                   QWidget *parent = nullptr);

    /// left = screen width - width - 20, top = screen height - height - 30.
    static QPoint placement(const QSize &screen, const QSize &own);

    ui::DbLabel *LbCliente;
    ui::DbGrid *GridDados;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    data::DataSource *m_dadosAdic;
};
