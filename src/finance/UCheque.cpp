/*
 * Edits one cheque directly in the current row of the cheque dataset: each box is bound to a
 * field, so this class holds no copy of the values. Saving commits the box in use, posts the row
 * and accepts. The other endings meet in done, which cancels the row, so a caller needs only the
 * dialog's result to know whether a cheque was stored.
 */
#include "finance/UCheque.h"

#include "finance/FinanceIcons.h"

#include "data/UDmAssistencia.h"
#include "platform/data/Dataset.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DbDateEdit.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFCheque::TFCheque(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("FCheque"));
    setWindowTitle(QStringLiteral("Cheque"));
    // With no close button in the title bar, the dialog is left by its own buttons or by keys.
    setWindowFlag(Qt::WindowCloseButtonHint, false);

    // The five text boxes differ only in object name, field and width. The amount and the date
    // need other control types and are bound by hand below.
    const auto edit = [this, &dm](const char *name, const char *field, int width) {
        auto *box = new ui::DbEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->bind(dm.DsCheques, QString::fromLatin1(field));
        box->setFixedWidth(width);
        return box;
    };
    EdBanco = edit("EdBanco", "BANCO", 70);
    EdAgencia = edit("EdAgencia", "AGENCIA", 110);
    EdConta = edit("EdConta", "CONTA", 110);
    EdNrCheque = edit("EdNrCheque", "NRCHEQUE", 110);
    EdCpfCnpj = edit("EdCpfCnpj", "CPFCNPJ", 180);
    EdValor = new ui::AmountEdit(this);
    EdValor->setObjectName(QStringLiteral("EdValor"));
    EdValor->bind(dm.DsCheques, QStringLiteral("VALOR"));
    EdValor->setFixedWidth(120);
    EdVencimento = new ui::DbDateEdit(this);
    EdVencimento->setObjectName(QStringLiteral("EdVencimento"));
    EdVencimento->bind(dm.DsCheques, QStringLiteral("VENCIMENTO"));
    EdVencimento->setFixedWidth(120);

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("Banco"), EdBanco);
    fields->addRow(QString::fromUtf8("Agência"), EdAgencia);
    fields->addRow(QStringLiteral("Conta"), EdConta);
    fields->addRow(QString::fromUtf8("Nº Cheque"), EdNrCheque);
    fields->addRow(QStringLiteral("CPF\\CNPJ"), EdCpfCnpj);
    fields->addRow(QStringLiteral("Valor"), EdValor);
    fields->addRow(QStringLiteral("Vencimento"), EdVencimento);

    BtnGravar = new QPushButton(finance::financeIcon(finance::FinanceIcon::Save, 20),
                                QStringLiteral("Gravar"), this);
    BtnGravar->setObjectName(QStringLiteral("BtnGravar"));
    BtnCancelar = new QPushButton(finance::financeIcon(finance::FinanceIcon::Cancel, 20),
                                  QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnGravar);
    buttons->addWidget(BtnCancelar);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    // The window takes the size its rows ask for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    bindKey(BtnGravar, Qt::Key_F6);
    bindKey(BtnCancelar, Qt::Key_F7);
    connect(BtnGravar, &QPushButton::clicked, this, &TFCheque::BtnGravarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFCheque::BtnCancelarClick);
}

void TFCheque::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    EdBanco->setFocus();
}

void TFCheque::BtnGravarClick()
{
    // F6 can arrive while a box still holds text its field has not received. A refused value ends
    // the save here, before the post.
    if (!ui::commitFocusedControl(this))
        return;
    // A failed post leaves the dialog open with the values still in the boxes.
    if (ui::guarded([this] { m_dm.QCheques->post(); }))
        accept();
}

void TFCheque::BtnCancelarClick()
{
    reject();
}

// QDialog's accept and reject both end here, Esc included, so one cancel covers each way of
// leaving without saving.
void TFCheque::done(int result)
{
    // After Accepted the row is already posted and there is nothing to cancel. The result of
    // guarded is not looked at: the dialog closes even if the cancel fails.
    if (result != QDialog::Accepted)
        ui::guarded([this] { m_dm.QCheques->cancel(); });
    ui::FormBase::done(result);
}
