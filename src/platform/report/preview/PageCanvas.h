#pragma once

#include <QRectF>
#include <QWidget>

namespace report {

class ReportDocument;

/// One page of the preview at a zoom, on a grey desk, with the current search
/// hit marked and the document's warnings on the page framed in red. Sized to
/// the page so a scroll area can move it.
class PageCanvas : public QWidget
{
    Q_OBJECT

public:
    explicit PageCanvas(const ReportDocument &document, QWidget *parent = nullptr);

    void setPage(int index);
    int page() const { return m_page; }
    void setZoom(double zoom);
    double zoom() const { return m_zoom; }
    /// The page's size in pixels at zoom 1 (real size on this screen).
    QSizeF pageSizeAtFullScale(int index) const;
    /// A rectangle of the page (millimetres) to mark; empty for none.
    void setHighlight(const QRectF &mm);
    /// Where a rectangle of the page (millimetres) lies in this widget.
    QRect toWidget(const QRectF &mm) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateSize();
    double pixelsPerMm() const;

    const ReportDocument &m_document;
    int m_page = 0;
    double m_zoom = 1.0;
    QRectF m_highlight;
};

} // namespace report
