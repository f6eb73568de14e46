#include "reports/AnalysisModelListForm.h"

#include "reports/AnalysisFilterPanel.h"
#include "reports/ModelListPanel.h"
#include "reports/ReportActions.h"

#include "platform/data/DataSource.h"
#include "platform/ui/DbGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

namespace {

QPushButton *commandButton(const QString &name, const QString &caption, QWidget *parent)
{
    auto button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    // The keys stay with the filter and the list; the mouse still clicks.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *heading(const QString &text, QWidget *parent)
{
    auto label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 1.3);
    font.setBold(true);
    label->setFont(font);
    return label;
}

} // namespace

AnalysisModelListForm::AnalysisModelListForm(TDmAssistencia &dm, TDmAuxiliar &aux,
                                             AnalysisKind kind, QWidget *parent)
    : ui::FormBase(parent)
    , BtnVideo(commandButton(QStringLiteral("BtnVideo"), QStringLiteral("Gerar Relatório em Vídeo"),
                             this))
    , BtnImpressora(commandButton(QStringLiteral("BtnImpressora"),
                                  QStringLiteral("Gerar Relatório direto para impressora"), this))
    , BtnConfigurar(commandButton(QStringLiteral("BtnConfigurar"),
                                  QStringLiteral("Configurar Relatório"), this))
    , BtnPdf(
          commandButton(QStringLiteral("BtnPdf"), QStringLiteral("Gerar Relatório em PDF"), this))
    , BtnSair(commandButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"), this))
    , m_report(analysisReport(kind))
    , m_filter(new AnalysisFilterPanel(dm, m_report, this))
    , m_models(new ModelListPanel(dm, aux, m_report.componentName, this))
{
    setObjectName(m_report.componentName);
    setWindowTitle(m_report.title);
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeable(true);
    resize(640, 460);

    m_actions = std::make_unique<ReportActions>(
        *this, m_models->builder(), [this] { PreparaRelatorio(); },
        [this] { return m_filter->pdfName(); });
    m_models->setModelAdded([this] { m_actions->Configurar(); });
    connect(m_models->grid(), &ui::DbGrid::recordActivated, this, [this] { m_actions->Video(); });

    auto buttons = new QVBoxLayout;
    for (QPushButton *button : {BtnVideo, BtnImpressora, BtnConfigurar, BtnPdf})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BtnSair);

    auto body = new QHBoxLayout;
    body->addWidget(m_models, 1);
    body->addLayout(buttons);

    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(heading(m_report.heading, this));
    layout->addWidget(m_filter);
    layout->addWidget(new QLabel(QStringLiteral("Modelos"), this));
    layout->addLayout(body, 1);

    bindKey(BtnVideo, ReportActions::kVideoKey);
    bindKey(BtnImpressora, ReportActions::kPrinterKey);
    bindKey(BtnConfigurar, ReportActions::kDesignerKey);
    bindKey(BtnPdf, ReportActions::kPdfKey);
    bindKey(BtnSair, Qt::Key_Escape);
    connect(BtnVideo, &QPushButton::clicked, this, [this] { m_actions->Video(); });
    connect(BtnImpressora, &QPushButton::clicked, this, [this] { m_actions->Impressora(); });
    connect(BtnConfigurar, &QPushButton::clicked, this, [this] { m_actions->Configurar(); });
    connect(BtnPdf, &QPushButton::clicked, this, [this] { m_actions->Pdf(); });
    connect(BtnSair, &QPushButton::clicked, this, &AnalysisModelListForm::close);
}

AnalysisModelListForm::~AnalysisModelListForm() = default;

void AnalysisModelListForm::PreparaRelatorio()
{
    m_filter->PreparaRelatorio(m_models->builder(), m_models->currentModelFile());
}

} // namespace reports
