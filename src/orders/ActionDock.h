#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QToolButton;

/// A row of large picture buttons on a rounded panel, the caption under each
/// picture; the button under the mouse grows a little, as in a dock.
class ActionDock : public QWidget
{
    Q_OBJECT

public:
    explicit ActionDock(QWidget *parent = nullptr);

    /// Adds a button at position \a at of the row (-1: at its end); clicking it
    /// runs \a action.
    QToolButton *addButton(const QString &caption, const QIcon &icon,
                           std::function<void()> action, int at = -1);

    static constexpr int kIconSize = 40;
    static constexpr int kHoverIconSize = 48;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QHBoxLayout *m_row;
};
