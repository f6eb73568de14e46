/*
 * Runs a small modal prompt for one line of text. The static pesquisar creates the dialog, waits
 * for it and returns the text, so callers need not handle the form themselves.
 */
#include "orders/ULocDescricao.h"

#include "catalogs/PickerButtons.h"

#include "platform/ui/OneLineBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFLocDescricao::TFLocDescricao(QWidget *parent)
    : ui::FormBase(parent)
    , EdPesquisa(new QLineEdit(this))
    , BtnConfirmar(new QPushButton(QStringLiteral("Confirmar  Enter"), this))
    , BtnCancelar(new QPushButton(QStringLiteral("Cancelar  Esc"), this))
{
    setObjectName(QStringLiteral("FLocDescricao"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    EdPesquisa->setObjectName(QStringLiteral("EdPesquisa"));
    EdPesquisa->setMinimumWidth(360);
    ui::keepOnOneLine(EdPesquisa);
    auto *prompt = new QLabel(QStringLiteral("Digite a Pesquisa"), this);
    prompt->setBuddy(EdPesquisa);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);
    layout->addWidget(prompt);
    layout->addWidget(EdPesquisa);
    layout->addSpacing(6);
    layout->addLayout(catalogs::pickerButtons(BtnConfirmar, BtnCancelar));

    connect(BtnConfirmar, &QPushButton::clicked, this, &TFLocDescricao::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFLocDescricao::reject);
}

bool TFLocDescricao::formKeyPress(QKeyEvent *event)
{
    // The keypad's Enter arrives with KeypadModifier set, so that bit is masked out before the
    // test. Shift+Enter or Ctrl+Enter still falls through to the default handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        BtnConfirmar->click();
        return true;
    }
    return false;
}

void TFLocDescricao::showEvent(QShowEvent *event)
{
    ui::FormBase::showEvent(event);
    EdPesquisa->setFocus();
    EdPesquisa->selectAll();
}

std::optional<QString> TFLocDescricao::pesquisar(QWidget *parent)
{
    TFLocDescricao form(parent);
    // Cancelling gives nullopt, while confirming an empty box gives an empty string, so the caller
    // can tell the two apart. The text is returned untrimmed.
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.EdPesquisa->text();
}
