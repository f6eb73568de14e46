#pragma once

#include "platform/ui/FormBase.h"

#include <QPointer>
#include <QVector>

#include <memory>

class QChartView;
class QTimer;
class TDmAuxiliar;

namespace data {
class DataSource;
class OsSituacaoCounter;
} // namespace data
namespace app { class BackupAgeLabel; }
namespace fb { struct Column; }
namespace ui { class DbGrid; }

/// The small always-visible count of open service orders per condition, as a
/// list and as a bar chart, refreshed every ten seconds. The count runs on a
/// connection and a thread of its own; the window shows the last one.
class TFMonitoracao : public ui::FormBase
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 10000;

    /// Shows the auxiliary module's open-order counts (QOsSituacao), counted
    /// from here on. \a menuWindow: the window it sits beside when no position is stored.
    TFMonitoracao(TDmAuxiliar &aux, QWidget *menuWindow, QWidget *parent = nullptr);
    ~TFMonitoracao() override;

    /// 10 pixels right of the menu's right edge, 35 pixels above the bottom
    /// of the screen.
    static QPoint defaultPlacement(const QRect &menuFrame, int screenHeight, int ownHeight);

    ui::DbGrid *GridSituacao;
    QChartView *ChartSituacao;
    QTimer *TimerAtualiza;
    /// The age of the last verified backup, in red past the settings' warning.
    app::BackupAgeLabel *LbCopiaSeguranca;

    /// Starts a new count unless one is running (the timer's handler).
    void TimerAtualizaTimer();
    /// True from the start of a count until its result is shown.
    bool isCounting() const;
    /// The counts the chart shows, in the dataset's order.
    QList<QPair<QString, int>> chartValues() const;

protected:
    std::optional<QPoint> defaultPosition() const override;
    void showEvent(QShowEvent *event) override;

private:
    void rebuildChart();
    QString layoutPath() const;
    void saveState();
    void startCount();
    void showCount(const QVector<fb::Column> &columns, const QVector<QVariant> &values);
    void showFailure(const QString &message);

    TDmAuxiliar &m_aux;
    std::unique_ptr<data::OsSituacaoCounter> m_counter;
    data::DataSource *m_source;
    QPointer<QWidget> m_menuWindow;
    bool m_layoutLoaded = false;
};
