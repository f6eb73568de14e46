#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

/// The start-up window: the program's name and a gauge that moves one step per
/// start-up stage, repainted at once because the stages hold the event loop.
class TFSplash : public QWidget
{
    Q_OBJECT

public:
    explicit TFSplash(QWidget *parent = nullptr);

    QProgressBar *Gauge1 = nullptr;

    /// One step forward, with the stage's text under the gauge.
    void advance(const QString &stage = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_stage;
};
