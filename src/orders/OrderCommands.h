#pragma once

class QString;
class TDmAssistencia;
class TDmAuxiliar;
class TFPesqOs;

/// The browser's commands on its current order, each after its access check
/// on the table "OS" with the rights' own action words: "Novo" and "Alterar"
/// lead into the editor, "Finalizar\Liberar" closes an open order through the
/// billing windows or reopens a closed one. A refused check does nothing more;
/// otherwise the list is read again afterwards and stands on the order.
class OrderCommands
{
public:
    OrderCommands(TDmAssistencia &dm, TDmAuxiliar &aux, TFPesqOs &browser);

    /// "Novo" (F2, "Cadastrar"): the editor on a new order.
    void Novo();
    /// "Alterar" (F4): the editor on the current order; "Aterar" for an open
    /// order, "Aterar Finalizada" for a closed one.
    void Alterar();
    /// "Finalizar\Liberar" (F5, "Finalizar"): one unit of work, committed when
    /// it completes and undone whole when the billing dialog is cancelled or
    /// the database refuses.
    void FinalizarLiberar();

private:
    bool permite(const QString &acao) const;
    void abreEditor();

    TDmAssistencia &m_dm;
    TDmAuxiliar &m_aux;
    TFPesqOs &m_browser;
};
