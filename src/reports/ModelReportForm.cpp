/*
 * Lays out the common report form, with filter fields on top, the model list below them and the
 * buttons beside it, and connects them to a ReportActions object. That object reaches the derived
 * form through two callbacks, one for PreparaRelatorio() and one for pdfName(). The host and the
 * current template path both come from the list panel, which holds the shared builder. Activating
 * a model previews it, and adding one prepares its data and opens the designer.
 */
#include "reports/ModelReportForm.h"

#include "reports/HostDesigner.h"
#include "reports/ModelListPanel.h"
#include "reports/UBuilder.h"

#include "platform/data/DataSource.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/DbGrid.h"
#include "platform/ui/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

ModelReportForm::ModelReportForm(TDmAssistencia &dm, TDmAuxiliar &aux, const QString &tipo,
                                 QWidget *parent)
    : ui::FormBase(parent)
    , BtnVideo(ui::commandButton(QStringLiteral("BtnVideo"),
                                 QStringLiteral("Gerar Relatório em Vídeo"), this))
    , BtnImpressora(ui::commandButton(QStringLiteral("BtnImpressora"),
                                  QStringLiteral("Gerar Relatório direto para impressora"), this))
    , BtnConfigurar(ui::commandButton(QStringLiteral("BtnConfigurar"),
                                      QStringLiteral("Configurar Relatório"), this))
    , BtnPdf(ui::commandButton(QStringLiteral("BtnPdf"), QStringLiteral("Gerar Relatório em PDF"),
                               this))
    , BtnPlanilha(ui::commandButton(QStringLiteral("BtnPlanilha"),
                                    QStringLiteral("Gerar Planilha (XLSX ou CSV)"), this))
    , BtnSair(ui::commandButton(QStringLiteral("BtnSair"), QStringLiteral("Sair"), this))
    , m_models(new ModelListPanel(dm, aux, tipo, this))
    , m_filters(new QVBoxLayout)
{
    setObjectName(tipo);
    setWindowTitle(QStringLiteral("Imprimir O.S."));
    setSizeable(true);
    resize(640, 380);
    // Made in the body because builder() goes through m_models, which must exist by then. The
    // lambdas put off the two virtual calls, which are pure in this class and cannot be made while
    // the derived part is not yet built. As a member, m_actions is destroyed before the child
    // widgets, and so before the panel that holds the host.
    m_actions = std::make_unique<ReportActions>(
            *this, builder(), [this] { PreparaRelatorio(); }, [this] { return pdfName(); });

    auto modelsBox = new QGroupBox(QStringLiteral("Modelos"), this);
    auto modelsLayout = new QVBoxLayout(modelsBox);
    modelsLayout->addWidget(m_models);

    auto buttons = new QVBoxLayout;
    for (QPushButton *button : {BtnVideo, BtnImpressora, BtnConfigurar, BtnPdf, BtnPlanilha})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(BtnSair);

    auto body = new QHBoxLayout;
    body->addWidget(modelsBox, 1);
    body->addLayout(buttons);
    // Still empty at this point: a derived form adds its fields through filterLayout() after this
    // constructor, and with zero margins an unused filter area adds no border of its own.
    m_filters->setContentsMargins(0, 0, 0, 0);
    auto layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(m_filters);
    // The stretch of 1 gives extra height to the list and buttons, leaving the filter fields at
    // their natural height.
    layout->addLayout(body, 1);

    m_actions->bindButtons(*this, BtnVideo, BtnImpressora, BtnConfigurar, BtnPdf,
                           BtnPlanilha);
    bindKey(BtnSair, Qt::Key_Escape);
    connect(BtnSair, &QPushButton::clicked, this, &ModelReportForm::reject);
    connect(m_models->grid(), &ui::DbGrid::recordActivated, this,
            [this] { m_actions->Video(); });
    m_models->setModelAdded([this] {
        // The designer opens only if prepare() reports success, so a failed query or template does
        // not lead to a design window.
        if (m_actions->prepare())
            ui::guarded([this] { builder().Designer->showModal(this); });
    });
    m_models->grid()->setFocus();
}

ModelReportForm::~ModelReportForm() = default;

TFBuilder &ModelReportForm::builder() const
{
    return m_models->builder();
}

QString ModelReportForm::currentModelFile() const
{
    return m_models->currentModelFile();
}

} // namespace reports
