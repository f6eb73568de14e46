/*
 * Styles a label as a white-on-blue band; the style rule selects by the object name set here, so
 * renaming the label loses the look.
 */
#include "catalogs/FormHeading.h"

FormHeading::FormHeading(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setObjectName(QStringLiteral("LbTitulo"));
    setMinimumHeight(38);
    setContentsMargins(12, 0, 12, 0);
    setStyleSheet(QStringLiteral(
        "QLabel#LbTitulo { color: white; font-size: 15pt; font-weight: 600;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
        " stop:0 #1f4e79, stop:1 #5b8fc7); border-radius: 4px; }"));
}
