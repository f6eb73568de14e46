/*
 * Runs the shared life of a line dialog around one dataset record. A derived form fills the rows
 * of fields() and implements missingValue(); saving then goes through commit, check and post
 * before the dialog is accepted. Leaving in any other way reaches done(), which cancels the
 * record.
 */
#include "orders/OrderLineForm.h"

#include "catalogs/FormHeading.h"

#include "platform/data/DataSource.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormKeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

OrderLineForm::OrderLineForm(data::Dataset &line, const QString &caption,
                             const QString &heading, QWidget *parent)
    : ui::FormBase(parent)
    , m_line(line)
    , m_source(new data::DataSource(&line, this))
    , m_fields(new QFormLayout)
    , m_gravar(new QPushButton(QStringLiteral("Gravar"), this))
    , m_cancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(caption);
    m_gravar->setObjectName(QStringLiteral("BtnGravar"));
    m_cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    m_gravar->setFocusPolicy(Qt::NoFocus);
    m_cancelar->setFocusPolicy(Qt::NoFocus);

    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_gravar);
    buttons->addWidget(m_cancelar);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(heading, this));
    layout->addLayout(m_fields);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The dialog follows its size hint, so it grows with the rows a derived form adds after this
    // constructor has run.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    bindKey(m_gravar, Qt::Key_F6);
    bindKey(m_cancelar, Qt::Key_F7);
    connect(m_gravar, &QPushButton::clicked, this, &OrderLineForm::BtnGravarClick);
    connect(m_cancelar, &QPushButton::clicked, this, &OrderLineForm::BtnCancelarClick);
}

void OrderLineForm::savesOnEnter(QWidget *box)
{
    box->setProperty(ui::FormKeys::kTakesEnter, true);
    if (auto *line = qobject_cast<QLineEdit *>(box))
        connect(line, &QLineEdit::returnPressed, this, &OrderLineForm::BtnGravarClick);
}

void OrderLineForm::BtnGravarClick()
{
    // The buttons take no focus, so a field may still be in the middle of an edit here. Its value
    // has to reach the record before missingValue() looks at it; a failed commit stops the save.
    if (!ui::commitFocusedControl(this))
        return;
    const QString missing = missingValue();
    if (!missing.isEmpty()) {
        ui::dialogs().information(missing);
        return;
    }
    if (ui::guarded([this] { m_line.post(); }))
        accept();
}

void OrderLineForm::BtnCancelarClick()
{
    reject();
}

void OrderLineForm::done(int result)
{
    // Accepting and rejecting both pass through here, so this one test covers F7, Esc and the
    // close box.
    if (result != QDialog::Accepted)
        ui::guarded([this] { m_line.cancel(); });
    ui::FormBase::done(result);
}
