#pragma once

#include "platform/ui/FormBase.h"

#include <QPointer>

class QChartView;
class QTimer;
class TDmAuxiliar;

namespace data { class DataSource; }
namespace ui { class DbGrid; }

/// The small always-visible count of open service orders per condition, as a
/// list and as a bar chart, refreshed every ten seconds.
class TFMonitoracao : public ui::FormBase
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 10000;

    /// Shows the auxiliary module's open-order counts (QOsSituacao), opened
    /// here. \a menuWindow: the window it sits beside when no position is stored.
    TFMonitoracao(TDmAuxiliar &aux, QWidget *menuWindow, QWidget *parent = nullptr);
    ~TFMonitoracao() override;

    /// 10 pixels right of the menu's right edge, 35 pixels above the bottom
    /// of the screen.
    static QPoint defaultPlacement(const QRect &menuFrame, int screenHeight, int ownHeight);

    ui::DbGrid *GridSituacao;
    QChartView *ChartSituacao;
    QTimer *TimerAtualiza;

    /// Closes and reopens the counts (the timer's handler).
    void TimerAtualizaTimer();
    /// The counts the chart shows, in the dataset's order.
    QList<QPair<QString, int>> chartValues() const;

protected:
    std::optional<QPoint> defaultPosition() const override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuildChart();
    QString layoutPath() const;
    void saveState();
    void reopenCounts();

    TDmAuxiliar &m_aux;
    data::DataSource *m_source;
    QPointer<QWidget> m_menuWindow;
    bool m_layoutLoaded = false;
};
