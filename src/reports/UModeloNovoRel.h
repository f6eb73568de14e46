#pragma once

#include "reports/ModelCatalog.h"

#include "platform/ui/FormBase.h"

#include <memory>
#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// "Novo Relatório": the paper ("Tamanho"), the orientation and the name of a
/// new report model. The name is cleared each time it opens; Enter in it or
/// "Gravar" (F6) confirms a name that can be a model's, "Cancelar" (Esc)
/// leaves. The ledger form ("Razão") has no orientation, so that group is
/// off while it is chosen.
class TFModeloNovoRel : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFModeloNovoRel(QWidget *parent = nullptr);
    ~TFModeloNovoRel() override;

    /// The first dialog made that still lives: the one start-up makes and
    /// keeps for the whole run. nullptr when there is none.
    static TFModeloNovoRel *instance();
    /// Shows the kept dialog (or a new one when none is kept) modally; the
    /// choice when it was confirmed.
    static std::optional<reports::NewModel> ask();

    reports::NewModel choice() const;

    QGroupBox *GbTamanho;
    QRadioButton *RbA4;
    QRadioButton *RbContinuo;
    QRadioButton *RbRazo;
    QGroupBox *GbOrientacao;
    QRadioButton *RbRetrato;
    QRadioButton *RbPaisagem;
    QLineEdit *EdNome;
    QPushButton *BtnGravar;
    QPushButton *BtnCancelar;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BtnGravarClick();
};
