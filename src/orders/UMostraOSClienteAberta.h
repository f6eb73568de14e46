#pragma once

#include "platform/ui/FormBase.h"

class TDmAssistencia;
class TDmAuxiliar;

namespace ui { class DbGrid; }

/// "O.S. Aberta do Cliente": the open orders of the customer just chosen
/// (QLocOsPorCli). Enter or a double click shows the order's summary; Esc closes.
class TFMostraOSClienteAberta : public ui::FormBase
{
    Q_OBJECT

public:
    TFMostraOSClienteAberta(TDmAssistencia &dm, TDmAuxiliar &aux, QWidget *parent = nullptr);

    /// Makes this window the auxiliary module's open-order notice.
    static void install(TDmAssistencia &dm, TDmAuxiliar &aux);

    ui::DbGrid *grid() const { return m_grid; }

    void GridEnter();

protected:
    void showEvent(QShowEvent *event) override;

private:
    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    ui::DbGrid *m_grid;
};
