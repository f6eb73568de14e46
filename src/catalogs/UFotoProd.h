#pragma once

#include "platform/ui/FormBase.h"

#include <QVariant>

class PhotoView;
class QCheckBox;
class QScrollArea;
class TDmAssistencia;

/// "Foto do Produto": the picture of one product, fitted to the window or at
/// its own size with scroll bars. Shown without blocking the search window.
class TFFotoProd : public ui::FormBase
{
    Q_OBJECT

public:
    explicit TFFotoProd(TDmAssistencia &dm, QWidget *parent = nullptr);

    void setProduto(const QVariant &codProduto, const QString &descricao = QString());
    QVariant produto() const { return m_codProduto; }

    PhotoView *photo() const { return m_photo; }
    QCheckBox *cbAjustar() const { return m_ajustar; }

private:
    void setFit(bool fit);

    TDmAssistencia &m_dm;
    QVariant m_codProduto;
    PhotoView *m_photo;
    QScrollArea *m_scroll;
    QCheckBox *m_ajustar;
};
