/*
 * Lays out one order's data as labelled boxes above a memo, all bound to the main module's data
 * sources. A table in the constructor drives the grid, and the object name given to each box is
 * what the lookup by field name later relies on. The window is reached through a hook set on the
 * main module.
 */
#include "orders/UDadosOs.h"

#include "catalogs/FormHeading.h"

#include "data/UDmAssistencia.h"
#include "platform/ui/DbEdit.h"
#include "platform/ui/DbMemo.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One box of the grid: the label sits at the given column, the edit in the next one, and the span
// counts the edit's columns. CLIENTE, at column 2 with span 3, has its label in 2 and its edit in
// 3 to 5.
struct Shown
{
    const char *field;
    const char *label;
    int row;
    int column;
    int span;
};

} // namespace

TFDadosOs::TFDadosOs(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_observacao(new ui::DbMemo(this))
{
    setObjectName(QStringLiteral("FDadosOs"));
    setWindowTitle(QStringLiteral("Dados da O.S."));
    resize(640, 480);

    const Shown shown[] = {
        {"CODOS", "Código", 0, 0, 1},           {"DATAABERTURA", "Dt.Abertura", 0, 2, 1},
        {"HORAABERTURA", "Hr.Abert.", 0, 4, 1}, {"CODCLIENTE", "Cod.Cliente", 1, 0, 1},
        {"CLIENTE", "Cliente", 1, 2, 3},        {"SOLICITANTE", "Solicitante", 2, 0, 3},
        {"CONDICAO", "Condição", 2, 4, 1},      {"NRSERIE", "Nr de Série", 3, 0, 1},
        {"DEFEITO", "Defeito", 3, 2, 3},        {"NRIDENTIFICACAO", "Nr Identificação", 4, 0, 3},
    };
    auto grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    for (const Shown &s : shown) {
        auto edit = new ui::DbEdit(this);
        edit->setObjectName(QStringLiteral("Ed") + QString::fromLatin1(s.field));
        edit->bind(dm.DsDadosOs, QString::fromLatin1(s.field));
        // Tab passes over these boxes; a click can still enter them.
        edit->setFocusPolicy(Qt::ClickFocus);
        m_fields << edit;
        auto label = new QLabel(QString::fromUtf8(s.label), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, s.row, s.column);
        grid->addWidget(edit, s.row, s.column + 1, 1, s.span);
    }
    // Edits start in columns 1, 3 and 5, so these share the spare width, the middle one taking
    // twice as much as the others.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);
    grid->setColumnStretch(5, 1);

    m_observacao->setObjectName(QStringLiteral("MmObservacao"));
    m_observacao->bind(dm.DsDescricaoDadosOs, QStringLiteral("DESCRICAO"));

    auto layout = new QVBoxLayout(this);
    layout->addWidget(new FormHeading(QStringLiteral("Dados da O.S."), this));
    layout->addLayout(grid);
    layout->addWidget(new QLabel(QStringLiteral("Observação"), this));
    layout->addWidget(m_observacao, 1);
}

void TFDadosOs::install(TDmAssistencia &dm)
{
    // The form is built at each call and lives only until exec returns; the module is held by
    // reference.
    dm.setShowOrderDataHook([&dm] {
        TFDadosOs form(dm, ui::dialogParent());
        form.exec();
    });
}

ui::DbEdit *TFDadosOs::field(const QString &fieldName) const
{
    // The name must match exactly, letter case included; a field outside the table gives null.
    for (ui::DbEdit *edit : m_fields) {
        if (edit->objectName() == QStringLiteral("Ed") + fieldName)
            return edit;
    }
    return nullptr;
}
