/*
 * Shows one product's picture in a window that can stay open while the product changes. The check
 * box and each new picture go through the same sizing step.
 */
#include "catalogs/UFotoProd.h"

#include "catalogs/PhotoView.h"
#include "catalogs/ProductPhoto.h"

#include "data/UDmAssistencia.h"
#include "platform/ui/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

TFFotoProd::TFFotoProd(TDmAssistencia &dm, QWidget *parent)
    : ui::FormBase(parent)
    , m_dm(dm)
    , m_photo(new PhotoView(this))
    , m_scroll(new QScrollArea(this))
    , m_ajustar(new QCheckBox(QStringLiteral("Ajustar à janela"), this))
{
    setWindowTitle(QStringLiteral("Foto do Produto"));
    setSizeable(true);
    setModal(false);
    resize(420, 360);
    m_ajustar->setObjectName(QStringLiteral("CbAjustar"));
    m_ajustar->setChecked(true);
    m_scroll->setWidget(m_photo);
    m_scroll->setAlignment(Qt::AlignCenter);

    auto layout = new QVBoxLayout(this);
    layout->addWidget(m_scroll, 1);
    layout->addWidget(m_ajustar);

    // Called directly because the box was checked before its signal was connected, so that change
    // did not reach setFit().
    setFit(true);
    connect(m_ajustar, &QCheckBox::toggled, this, &TFFotoProd::setFit);
}

void TFFotoProd::setFit(bool fit)
{
    m_scroll->setWidgetResizable(fit);
    m_photo->setFitToWindow(fit);
    // A scroll area that doesn't resize its widget leaves it at its last size, so the picture is
    // given its own size here.
    if (!fit)
        m_photo->resize(m_photo->sizeHint());
}

void TFFotoProd::setProduto(const QVariant &codProduto, const QString &descricao)
{
    m_codProduto = codProduto;
    setWindowTitle(descricao.isEmpty() ? QStringLiteral("Foto do Produto")
                                       : QStringLiteral("Foto do Produto - ") + descricao);
    // If loading fails the image stays null and replaces the previous product's picture.
    QImage image;
    ui::guarded([&] { image = loadProductPhoto(m_dm.TSCadSimples(), codProduto); });
    m_photo->setImage(image);
    setFit(m_ajustar->isChecked());
}
