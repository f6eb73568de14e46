#pragma once

#include "platform/ui/FormBase.h"

class TDmAssistencia;

namespace ui { class DbEdit; class DbMemo; }

/// "Dados da O.S.": one order shown read only (QDadosOs) with its
/// description and solution text (QDescricaoDadosOs). Esc closes.
class TFDadosOs : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFDadosOs(TDmAssistencia &dm, QWidget *parent = nullptr);

    /// Makes this window the main module's order summary.
    static void install(TDmAssistencia &dm);

    ui::DbEdit *field(const QString &fieldName) const;
    ui::DbMemo *memoObservacao() const { return m_observacao; }

private:
    QList<ui::DbEdit *> m_fields;
    ui::DbMemo *m_observacao;
};
