#pragma once

#include <QImage>
#include <QWidget>

/// Shows a product picture, either fitted to the widget with its proportions
/// kept or at its own size; "Sem foto" when there is none.
class PhotoView : public QWidget
{
    Q_OBJECT

public:
    explicit PhotoView(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    bool hasImage() const { return !m_image.isNull(); }

    void setFitToWindow(bool fit);
    bool fitToWindow() const { return m_fit; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_fit = true;
};
