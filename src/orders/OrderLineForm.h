#pragma once

#include "platform/ui/FormBase.h"

class QFormLayout;
class QPushButton;

namespace data { class DataSource; class Dataset; }

/// What the three line dialogs of the order share: the caller has put the
/// line in insert or edit; "Gravar" (F6) posts it, written through in the
/// order's transaction, and closes; "Cancelar" (F7), Esc or the close box
/// cancel the line's changes. A line missing what it needs is refused with a
/// message and stays open, as does a post the database refuses.
class OrderLineForm : public ui::FormBase
{
    Q_OBJECT

public:
    OrderLineForm(data::Dataset &line, const QString &caption, const QString &heading,
                  QWidget *parent = nullptr);

    QPushButton *btnGravar() const { return m_gravar; }
    QPushButton *btnCancelar() const { return m_cancelar; }

    void BtnGravarClick();
    void BtnCancelarClick();

    void done(int result) override;

protected:
    /// Why the line cannot be saved as it is; empty when it can.
    virtual QString missingValue() const = 0;

    data::Dataset &line() const { return m_line; }
    data::DataSource *source() const { return m_source; }
    QFormLayout *fields() const { return m_fields; }
    /// Enter in \a box saves the line.
    void savesOnEnter(QWidget *box);

private:
    data::Dataset &m_line;
    data::DataSource *m_source;
    QFormLayout *m_fields;
    QPushButton *m_gravar;
    QPushButton *m_cancelar;
};
