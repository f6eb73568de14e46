#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

/// The progress window of long tasks: a caption, a line of text and a bar that
/// repaints at every step, so it moves while the task holds the event loop.
class TFProgresso : public QDialog
{
    Q_OBJECT

public:
    explicit TFProgresso(const QString &caption = QStringLiteral("Aguarde..."),
                         QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setMax(int maximum);
    int max() const;
    /// Advances the bar and repaints it.
    void step(int by = 1);
    void setPosition(int position);
    int position() const;

    QProgressBar *bar() const { return m_bar; }

private:
    QLabel *m_label;
    QProgressBar *m_bar;
};
