/*
 * Asks for one date modally: askDate() loads the starting date, puts the focus in the box and
 * blocks in exec() until OK or cancel closes it. OK goes through BtnOkClick(), which closes the
 * dialog only when the typed text is a whole date, so the date() read after acceptance matches
 * what was on screen. The date box itself holds the only copy of the value, and cancelling does
 * not put the earlier date back.
 */
#include "platform/ui/UData.h"

#include "platform/ui/Dialogs.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFData::TFData(QWidget *parent)
    : ui::FormBase(parent)
    , m_prompt(new QLabel(QStringLiteral("Informe a data:"), this))
    , m_date(new QDateEdit(QDate::currentDate(), this))
    , m_ok(new QPushButton(QStringLiteral("OK"), this))
    , m_cancel(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setObjectName(QStringLiteral("FData"));
    setWindowTitle(QStringLiteral("Data"));
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setCalendarPopup(true);
    m_date->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));

    auto buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(m_prompt);
    layout->addWidget(m_date);
    layout->addLayout(buttons);

    bindKey(m_ok, Qt::Key_F6);
    bindKey(m_cancel, Qt::Key_F7);
    connect(m_ok, &QPushButton::clicked, this, &TFData::BtnOkClick);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFData::BtnOkClick()
{
    // A date typed halfway ("12/03/456", "/01/2026") shows one thing while the
    // box holds its last whole date: it is refused instead of searched.
    if (!m_date->hasAcceptableInput()) {
        ui::dialogs().message(QStringLiteral("Data inválida: %1").arg(m_date->text()));
        m_date->setFocus();
        return;
    }
    accept();
}

void TFData::setPrompt(const QString &prompt)
{
    m_prompt->setText(prompt);
}

QDate TFData::date() const
{
    return m_date->date();
}

void TFData::setDate(const QDate &date)
{
    m_date->setDate(date);
}

std::optional<QDate> TFData::askDate(const QDate &initial)
{
    // QDateEdit ignores an invalid date, so a null initial leaves the box at its previous date.
    setDate(initial);
    m_date->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return date();
}
