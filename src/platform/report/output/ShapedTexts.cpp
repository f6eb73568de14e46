#include "platform/report/output/ShapedTexts.h"

#include <QTextLayout>

namespace report {

const ShapedTexts::Shaped &ShapedTexts::shaped(int style, const QFont &font,
                                               const QString &text, QPaintDevice *device)
{
    const std::pair<int, QString> key(style, text);
    auto it = m_shaped.constFind(key);
    if (it != m_shaped.constEnd())
        return *it;
    if (m_shaped.size() >= m_keptTexts)
        m_shaped.clear();
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    Shaped shaped;
    shaped.runs = layout.glyphRuns();
    shaped.width = line.isValid() ? line.naturalTextWidth() : 0;
    return *m_shaped.insert(key, shaped);
}

} // namespace report
