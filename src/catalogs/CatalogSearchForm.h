#pragma once

#include "catalogs/CatalogSpec.h"

#include "platform/ui/FormBase.h"

class CatalogEditForm;
class CatalogSearchPanel;
class QPushButton;

namespace data { class DataSource; class Dataset; }
namespace fb { class Transaction; }

/// The search dialog of a simple catalog: the begins-with search over the
/// catalog's dataset and the commands "Novo" (F2), search (F3), "Alterar"
/// (F4, Enter or a double click on a row), "Ativar\Inativar" (F5, which the
/// catalogs have no use for) and "Sair" (Esc). Closing it shows the whole
/// catalog again.
class CatalogSearchForm : public ui::FormBase
{
    Q_OBJECT

public:
    CatalogSearchForm(const CatalogSpec &spec, data::Dataset &dataset,
                      fb::Transaction &transaction, QWidget *parent = nullptr);

    const CatalogSpec &spec() const { return m_spec; }
    data::Dataset &dataset() const { return m_dataset; }
    fb::Transaction &transaction() const { return m_transaction; }
    CatalogSearchPanel *panel() const { return m_panel; }
    QPushButton *btnNovo() const { return m_novo; }
    QPushButton *btnAlterar() const { return m_alterar; }
    QPushButton *btnAtivar() const { return m_ativar; }
    QPushButton *btnSair() const { return m_sair; }

    void BtnNovoClick();
    void BtnAlterarClick();

    void done(int result) override;

protected:
    /// The catalog's own edit dialog over the same dataset and transaction.
    virtual CatalogEditForm *createEditForm() = 0;

    void showEvent(QShowEvent *event) override;

private:
    void search(const QString &text);
    void runEditForm();

    CatalogSpec m_spec;
    data::Dataset &m_dataset;
    fb::Transaction &m_transaction;
    data::DataSource *m_source;
    CatalogSearchPanel *m_panel;
    QPushButton *m_novo;
    QPushButton *m_alterar;
    QPushButton *m_ativar;
    QPushButton *m_sair;
};
