#pragma once

#include "catalogs/CatalogSpec.h"

#include "platform/ui/FormBase.h"

class QPushButton;

namespace data { class DataSource; class Dataset; }
namespace fb { class Transaction; }
namespace ui { class AmountEdit; class DbEdit; }

/// The edit dialog of one catalog entry: its description (and, for labour,
/// the suggested price). The caller has put the row in insert or edit.
/// "Gravar" posts the row and commits the catalog transaction retaining;
/// "Cancelar", Esc or closing the window cancels the row and rolls back.
class CatalogEditForm : public ui::FormBase
{
    Q_OBJECT

public:
    CatalogEditForm(const CatalogSpec &spec, data::Dataset &dataset,
                    fb::Transaction &transaction, QWidget *parent = nullptr);

    ui::DbEdit *descricao() const { return m_descricao; }
    ui::AmountEdit *valor() const { return m_valor; }
    QPushButton *btnGravar() const { return m_gravar; }
    QPushButton *btnCancelar() const { return m_cancelar; }

    void BtnGravarClick();
    void BtnCancelarClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cancelEdit();

    data::Dataset &m_dataset;
    fb::Transaction &m_transaction;
    data::DataSource *m_source;
    ui::DbEdit *m_descricao;
    ui::AmountEdit *m_valor = nullptr;
    QPushButton *m_gravar;
    QPushButton *m_cancelar;
};
