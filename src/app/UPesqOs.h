#pragma once

#include "platform/ui/MainFormBase.h"

#include <QPointer>

class TFMenuDV;

/// The service-order browser, the program's main window: closing it ends the
/// program. F10 shows the menu window; the monitoring window comes up with it.
class TFPesqOs : public ui::MainFormBase
{
    Q_OBJECT

public:
    explicit TFPesqOs(QWidget *parent = nullptr);

    void setMenuWindow(TFMenuDV *menu) { m_menu = menu; }

    /// Shows the menu window (F10).
    void MostraMenu();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    QPointer<TFMenuDV> m_menu;
};
