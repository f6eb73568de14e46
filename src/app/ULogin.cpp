/*
 * Asks for user and password in two steps that share the auxiliary module's QUsuarioLogado. Enter
 * in the user box selects the matching user into that dataset; Enter in the password box checks
 * the typed password against the row found there and accepts the dialog. The help line under the
 * boxes follows the focus and also carries the refusals. Leaving is possible only through reject,
 * which asks first.
 */
#include "ULogin.h"

#include "data/LoginRules.h"
#include "data/UDmAuxiliar.h"
#include "platform/data/Dataset.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/OneLineBox.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFLogin::TFLogin(TDmAuxiliar &aux, QWidget *parent)
    : ui::FormBase(parent)
    , m_aux(aux)
{
    setObjectName(QStringLiteral("FLogin"));
    setWindowTitle(QStringLiteral("Login"));
    setRemembersPosition(false);

    EdLogin = new QLineEdit(this);
    EdLogin->setObjectName(QStringLiteral("EdLogin"));
    EdLogin->setMaxLength(10);
    EdSenha = new QLineEdit(this);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setEchoMode(QLineEdit::Password);
    // Qt takes the masking character as a code point; 42 is the asterisk.
    EdSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    EdSenha->setMaxLength(10);
    for (QLineEdit *edit : {EdLogin, EdSenha}) {
        // Enter has to reach these boxes, as both login steps start from their returnPressed
        // signal.
        edit->setProperty(ui::FormKeys::kTakesEnter, true);
        ui::keepOnOneLine(edit);
        edit->setMinimumWidth(200);
        // Lets eventFilter see the boxes gain focus and change the help line.
        edit->installEventFilter(this);
    }

    LbAjuda = new QLabel(this);
    LbAjuda->setObjectName(QStringLiteral("LbAjuda"));
    // The window's size is fixed while this label is still empty, so the width reserves room for
    // the later messages.
    LbAjuda->setMinimumWidth(260);

    BtnSair = new QPushButton(QStringLiteral("Sair-Esc"), this);
    BtnSair->setAutoDefault(false);
    // Clicking the button leaves the focus in the box being typed in.
    BtnSair->setFocusPolicy(Qt::NoFocus);
    bindKey(BtnSair, Qt::Key_Escape);
    connect(BtnSair, &QPushButton::clicked, this, &TFLogin::reject);
    connect(EdLogin, &QLineEdit::returnPressed, this, &TFLogin::EdLoginKeyEnter);
    connect(EdSenha, &QLineEdit::returnPressed, this, &TFLogin::EdSenhaKeyEnter);

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(12);
    fields->setVerticalSpacing(8);
    auto *userLabel = new QLabel(QStringLiteral("Usuário"), this);
    auto *passwordLabel = new QLabel(QStringLiteral("Senha"), this);
    fields->addWidget(userLabel, 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(EdLogin, 0, 1);
    fields->addWidget(passwordLabel, 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    fields->addWidget(EdSenha, 1, 1);
    fields->addWidget(LbAjuda, 2, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnSair);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 12);
    layout->setSpacing(12);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setFixedSize(sizeHint());

    showHelp(QStringLiteral("Digite o usuário e pressione enter"), false);
    bindKey(Qt::Key_F5, [this] { ui::guarded([this] { m_aux.RecarregaUsuario(); }); });
    // An error here is handled by guarded, so the dialog still opens; F5 runs the same reload
    // again.
    ui::guarded([this] { m_aux.RecarregaUsuario(); });
    EdLogin->setFocus();
}

// The button and Esc both arrive here. Answering No simply returns, and the dialog stays open with
// its boxes unchanged.
void TFLogin::reject()
{
    if (ui::dialogs().question(QStringLiteral("Sair do sistema?")))
        ui::FormBase::reject();
}

bool TFLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == EdLogin)
            EdLoginEnter();
        else if (watched == EdSenha)
            EdSenhaEnter();
    }
    // The event is only observed; passing it on lets the box take the focus as usual.
    return ui::FormBase::eventFilter(watched, event);
}

void TFLogin::EdLoginEnter()
{
    showHelp(QStringLiteral("Digite o usuário e pressione enter"), false);
}

void TFLogin::EdSenhaEnter()
{
    showHelp(QStringLiteral("Digite a senha e pressione enter"), false);
}

// Selects twice: first without a filter, to learn whether there are any users, then by the typed
// login. With no users at all it moves on to the password box, where EdSenhaKeyEnter decides.
void TFLogin::EdLoginKeyEnter()
{
    bool found = false;
    bool anyUser = true;
    const bool ok = ui::guarded([&] {
        ui::BusyCursor busy;
        m_aux.SelecionaUsuario();
        anyUser = !m_aux.QUsuarioLogado->isEmpty();
        if (!anyUser)
            return;
        m_aux.SelecionaUsuario(QStringLiteral("LOGIN"), EdLogin->text());
        found = !m_aux.QUsuarioLogado->isEmpty();
    });
    // After a failed query neither flag means anything, so the step ends without moving the focus.
    if (!ok)
        return;
    if (!anyUser || found) {
        EdSenha->setFocus();
        return;
    }
    // The message has to come after setFocus(): gaining focus runs EdLoginEnter, which would
    // overwrite it with the ordinary help text.
    EdLogin->setFocus();
    EdLogin->selectAll();
    showHelp(QStringLiteral("Usuário não cadastrado"), true);
}

// Works on the selected row, not on the text of the user box. If no user was selected, only the
// state of the whole users table can let the person in.
void TFLogin::EdSenhaKeyEnter()
{
    bool accepted = false;
    bool unknownUser = false;
    const bool ok = ui::guarded([&] {
        if (currentUserEmpty()) {
            // Only an empty users table lets anybody in; an unknown login does not.
            accepted = noUsersAtAll();
            unknownUser = !accepted;
            return;
        }
        const data::Dataset &user = *m_aux.QUsuarioLogado;
        // The comparison takes the user's code along with the stored value, so both must come from
        // the same row.
        accepted = passwordMatches(EdSenha->text(), user[QStringLiteral("CODUSUARIO")].asInteger(),
                                   user[QStringLiteral("SENHA")].asString());
    });
    if (!ok)
        return;
    if (accepted) {
        accept();
        return;
    }
    if (unknownUser) {
        EdLogin->setFocus();
        EdLogin->selectAll();
        showHelp(QStringLiteral("Usuário não cadastrado"), true);
        return;
    }
    // The focus is already in this box, so the person can type again at once.
    EdSenha->clear();
    showHelp(QStringLiteral("Senha Inválida!"), true);
}

// The dataset may not have been opened yet if Enter was never pressed in the user box; that counts
// as no user.
bool TFLogin::currentUserEmpty() const
{
    return !m_aux.QUsuarioLogado->isOpen() || m_aux.QUsuarioLogado->isEmpty();
}

// USUARIOS as a whole, not the filtered current user.
bool TFLogin::noUsersAtAll() const
{
    // Opened on first need. QUsuarioLogado cannot answer this, since it is also empty after an
    // unknown login.
    data::Dataset *users = m_aux.QUsuarios;
    if (!users->isOpen())
        users->open();
    return users->isEmpty();
}

// Both cases set a full style, so the red of an earlier error does not remain on the next help
// text.
void TFLogin::showHelp(const QString &text, bool error)
{
    LbAjuda->setText(text);
    LbAjuda->setStyleSheet(error ? QStringLiteral("color: #C00000; font-weight: bold;")
                                 : QStringLiteral("color: black;"));
}
