/*
 * Builds the edit dialog for one catalog row and ends the edit by keeping or discarding it. The
 * input controls are bound to the dataset's row through one data source, so saving needs no
 * copying from controls to fields. Saving commits first and accepts afterwards; the other exits
 * reach done() with a different result, and the edit is undone there. The dataset and the
 * transaction are held by reference and must outlive the form.
 */
#include "catalogs/CatalogEditForm.h"

#include "catalogs/FormHeading.h"

#include "platform/data/DataSource.h"
#include "platform/fb/Transaction.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CatalogEditForm::CatalogEditForm(const CatalogSpec &spec, data::Dataset &dataset,
                                 fb::Transaction &transaction, QWidget *parent)
    : ui::FormBase(parent)
    , m_dataset(dataset)
    , m_transaction(transaction)
    , m_source(new data::DataSource(&dataset, this))
    , m_descricao(new ui::DbEdit(this))
    , m_gravar(new QPushButton(QStringLiteral("Gravar"), this))
    , m_cancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(spec.title);
    m_descricao->setObjectName(QStringLiteral("EdDescricao"));
    m_descricao->bind(m_source, QStringLiteral("DESCRICAO"));
    m_descricao->setMinimumWidth(320);
    m_gravar->setObjectName(QStringLiteral("BtnGravar"));
    m_cancelar->setObjectName(QStringLiteral("BtnCancelar"));

    auto fields = new QFormLayout;
    fields->addRow(QStringLiteral("Descrição"), m_descricao);
    QLineEdit *last = m_descricao;
    // Without a value column m_valor stays null, so callers of valor() have to allow for that;
    // last then remains the description, and Enter there saves at once.
    if (spec.withValue) {
        m_valor = new ui::AmountEdit(this);
        m_valor->setObjectName(QStringLiteral("EdValor"));
        m_valor->bind(m_source, QStringLiteral("VALOR"));
        m_valor->setMaximumWidth(140);
        fields->addRow(QStringLiteral("Sugestão de Valor"), m_valor);
        setTabOrder(m_descricao, m_valor);
        last = m_valor;
    }
    // Enter in the last field saves; in the ones before it moves on.
    last->setProperty(ui::FormKeys::kTakesEnter, true);
    connect(last, &QLineEdit::returnPressed, this, &CatalogEditForm::BtnGravarClick);

    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_gravar);
    buttons->addWidget(m_cancelar);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(spec.title, this));
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // Keeps the window at the layout's size hint, so it can't be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    bindKey(m_gravar, Qt::Key_F6);
    bindKey(m_cancelar, Qt::Key_F7);
    connect(m_gravar, &QPushButton::clicked, this, &CatalogEditForm::BtnGravarClick);
    connect(m_cancelar, &QPushButton::clicked, this, &CatalogEditForm::BtnCancelarClick);
}

void CatalogEditForm::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    m_descricao->setFocus();
}

void CatalogEditForm::BtnGravarClick()
{
    // If the focused control can't be committed, the save stops before the transaction or the row
    // is touched.
    if (!ui::commitFocusedControl(this))
        return;
    const bool saved = ui::guarded([this] {
        m_transaction.ensureStarted();
        // After a post that worked and a commit that failed, a second try finds the row no longer
        // in edit state and goes straight to the commit.
        if (m_dataset.isEditing())
            m_dataset.post();
        m_transaction.commitRetaining();
    });
    if (saved)
        accept();
}

void CatalogEditForm::BtnCancelarClick()
{
    reject();
}

// On acceptance the row is already posted and committed, because BtnGravarClick() accepts only
// after both succeeded.
void CatalogEditForm::done(int result)
{
    // Every way out but "Gravar" (Esc, the button, the window's close box)
    // leaves the catalog as it was.
    if (result != QDialog::Accepted)
        cancelEdit();
    ui::FormBase::done(result);
}

void CatalogEditForm::cancelEdit()
{
    // The result of guarded() is ignored on purpose of closing: done() goes on to the base class
    // even when the undo reports a failure.
    ui::guarded([this] {
        m_transaction.ensureStarted();
        if (m_dataset.isEditing())
            m_dataset.cancel();
        m_transaction.rollbackRetaining();
    });
}
