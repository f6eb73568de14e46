/*
 * Offers the order conditions in a searchable list and returns the chosen one as a copy. The list
 * is the module's own condition dataset, so a search here changes what other users of that dataset
 * see. For that reason the full list is loaded when the dialog appears and again after it has
 * closed, whatever the outcome. Each search first makes sure that the shared transaction is
 * running.
 */
#include "catalogs/UEscolhaCondicao.h"

#include "catalogs/CatalogSearch.h"
#include "catalogs/CatalogSearchPanel.h"
#include "catalogs/FormHeading.h"
#include "catalogs/PickerButtons.h"

#include "data/UDmAssistencia.h"
#include "platform/data/DataSource.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTable = QStringLiteral("CONDICAO");

} // namespace

// The panel is built from m_source, so m_source has to stay declared before m_panel in the class:
// members are initialised in declaration order.
TFEscolhaCondicao::TFEscolhaCondicao(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_source(new data::DataSource(dm.QCondicao, this))
    , m_panel(new CatalogSearchPanel(
          m_source,
          [this](const QString &text) {
              m_dm.TSCadSimples().ensureStarted();
              searchByDescription(*m_dm.QCondicao, kTable, text);
          },
          this))
    , m_confirmar(new QPushButton(QStringLiteral("Confirmar  Enter"), this))
    , m_cancelar(new QPushButton(QStringLiteral("Cancelar  Esc"), this))
{
    setWindowTitle(QStringLiteral("Condição"));
    setSizeable(true);
    resize(440, 400);
    m_panel->grid()->setColumns(
        {{QStringLiteral("CODCONDICAO"), QStringLiteral("Código"), 70},
         {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300}});
    m_panel->setStretchColumn(1);
    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(QStringLiteral("Condição"), this));
    layout->addWidget(m_panel, 1);
    layout->addLayout(catalogs::pickerButtons(m_confirmar, m_cancelar));

    bindKey(m_panel->searchButton(), Qt::Key_F3);
    bindKey(m_cancelar, Qt::Key_Escape);
    connect(m_confirmar, &QPushButton::clicked, this, &TFEscolhaCondicao::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &TFEscolhaCondicao::reject);
    connect(m_panel->grid(), &ui::DbGrid::recordActivated, this, &TFEscolhaCondicao::accept);
}

void TFEscolhaCondicao::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    // An empty text brings back the whole list, so the dialog doesn't open on rows narrowed by an
    // earlier search.
    ui::guarded([this] {
        m_dm.TSCadSimples().ensureStarted();
        searchByDescription(*m_dm.QCondicao, kTable, QString());
    });
    m_panel->resetSearch();
}

bool TFEscolhaCondicao::formKeyPress(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in the search box searches; anywhere else it confirms.
    if (enter && event->modifiers() == Qt::NoModifier
        && QApplication::focusWidget() != m_panel->searchBox()) {
        // Going through the button keeps Enter and a mouse click on the same path.
        m_confirmar->click();
        return true;
    }
    return false;
}

std::optional<TFEscolhaCondicao::Escolha> TFEscolhaCondicao::escolher(TDmAssistencia &dm,
                                                                        QWidget *parent)
{
    std::optional<Escolha> escolha;
    {
        TFEscolhaCondicao form(dm, parent);
        // Accepting is possible with an empty list, for example after a search without matches;
        // the result is then nullopt.
        if (form.exec() == QDialog::Accepted && !form.panel()->isListEmpty()) {
            const data::Dataset &condicao = *dm.QCondicao;
            // The code and description are copied while the chosen row is still current; the
            // reload below runs the query again.
            escolha = Escolha{condicao[QStringLiteral("CODCONDICAO")].asInteger(),
                              condicao[QStringLiteral("DESCRICAO")].asString()};
        }
    }
    // Runs after the form is destroyed, and after a cancel too.
    ui::guarded([&dm] {
        dm.TSCadSimples().ensureStarted();
        searchByDescription(*dm.QCondicao, kTable, QString());
    });
    return escolha;
}
