#pragma once

#include "catalogs/CatalogEditForm.h"

/// Edit dialog of one entry of a simple table (TABELASSIMPLES). Esc and
/// "Cancelar" drop the changes at once; closing the window any other way with
/// changes typed asks whether to save them.
class TFCaDTabSimples : public CatalogEditForm
{
    Q_OBJECT

public:
    TFCaDTabSimples(data::Dataset &dataset, fb::Transaction &transaction, const QString &titulo,
                    QWidget *parent = nullptr);

    static QString closeQuestion();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_changed = false;
};
