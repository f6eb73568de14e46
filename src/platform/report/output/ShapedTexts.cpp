#include "platform/report/output/ShapedTexts.h"

#include <QTextLayout>

namespace report {

const ShapedTexts::Shaped &ShapedTexts::shaped(int style, const QFont &font,
                                               const QString &text, QPaintDevice *device)
{
    return m_shaped.value({style, text}, [&] {
        QTextLayout layout(text, font, device);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        Shaped shaped;
        shaped.runs = layout.glyphRuns();
        shaped.width = line.isValid() ? line.naturalTextWidth() : 0;
        return shaped;
    });
}

} // namespace report
