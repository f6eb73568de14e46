/*
 * Paints the command icons in code and builds the tool buttons that carry them. financeIcon hands
 * ui::drawnIcon a callback that picks one draw function by enumerator; commandButton then puts the
 * finished icon on a button. The draw functions share the colour constants and work in grid units,
 * never in pixels. Each one paints from back to front, so the order of its calls decides what
 * covers what, and a pen or brush stays in force until the next one is set.
 */
#include "finance/FinanceIcons.h"

#include "platform/ui/DrawnIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace finance {

namespace {

// Drawn on a 32 x 32 grid and scaled to the size asked for.
const QColor kInk = ui::iconColour::ink();
// Like the ink above, read once while the program's static objects are set up; a later change of
// the palette would not reach these copies.
const QColor kAccent = ui::iconColour::accent();
const QColor kLight = ui::iconColour::light();
const QColor kGreen(0x2E, 0x8B, 0x57);
const QColor kRed(0xC0, 0x39, 0x2B);
const QColor kPaper(0xFF, 0xFF, 0xFF);

void drawSave(QPainter &p)
{
    // A diskette: body, label and shutter.
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 16, 14, 9));
    p.setBrush(kInk);
    p.drawRect(QRectF(10, 6, 11, 7));
    p.setBrush(kLight);
    p.drawRect(QRectF(17, 7, 3, 5));
}

void drawCancel(QPainter &p)
{
    // A red disc crossed out.
    p.setBrush(kRed);
    p.drawEllipse(QRectF(5, 5, 22, 22));
    // The pen is set only after the disc, so the disc keeps the painter's own outline and just the
    // cross is thick and white.
    p.setPen(QPen(kPaper, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(11, 11), QPointF(21, 21));
    p.drawLine(QPointF(21, 11), QPointF(11, 21));
}

void drawInstallments(QPainter &p)
{
    // A calendar page with its rings and three due days.
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(5, 7, 22, 20), 2, 2);
    p.setBrush(kAccent);
    p.drawRect(QRectF(5, 7, 22, 6));
    p.setBrush(kInk);
    // The rings start at y 4, above the page's top edge at 7, and are drawn after the header band
    // so that they lie over it.
    p.drawRect(QRectF(10, 4, 3, 6));
    p.drawRect(QRectF(19, 4, 3, 6));
    p.setBrush(kGreen);
    // The left edges fall at 8, 14 and 20. Each square is 4 wide, so the last ends at 24, inside
    // the page's right edge at 27.
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(8 + i * 6, 17, 4, 4));
}

void drawCheque(QPainter &p, bool withPlus)
{
    // A cheque leaf with its signature line; the new one carries a plus sign.
    p.setBrush(kLight);
    p.drawRect(QRectF(3, 9, 26, 15));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(6, 14), QPointF(16, 14));
    p.drawLine(QPointF(14, 20), QPointF(26, 20));
    p.setPen(QPen(kAccent, 2));
    p.drawText(QRectF(18, 9, 10, 9), Qt::AlignCenter, QStringLiteral("$"));
    if (withPlus) {
        // The badge needs its outline off, as the pen of the currency sign would still apply. Its
        // disc is centred on (25, 7), where the two strokes of the plus cross.
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        p.drawEllipse(QRectF(19, 1, 12, 12));
        p.setPen(QPen(kPaper, 2.5));
        p.drawLine(QPointF(25, 4), QPointF(25, 10));
        p.drawLine(QPointF(22, 7), QPointF(28, 7));
    }
}

void drawEdit(QPainter &p)
{
    // A pencil across a sheet.
    p.setBrush(kPaper);
    p.drawRect(QRectF(5, 4, 18, 24));
    // The pencil is drawn upright around its own origin and then turned. The save and restore pair
    // keeps that turn from affecting later drawing.
    p.save();
    p.translate(17, 17);
    p.rotate(-45);
    p.setBrush(kAccent);
    p.drawRect(QRectF(-3, -12, 6, 18));
    p.setBrush(kInk);
    QPainterPath tip;
    tip.moveTo(-3, 6);
    tip.lineTo(3, 6);
    // With the origin at (17, 17) and the turn of -45 degrees, this point lands near (24.8, 24.8),
    // so the pencil points to the lower right.
    tip.lineTo(0, 11);
    tip.closeSubpath();
    p.drawPath(tip);
    p.restore();
}

void drawDelete(QPainter &p)
{
    // A waste bin with its lid.
    p.setBrush(kRed);
    p.drawRect(QRectF(6, 7, 20, 4));
    p.drawRect(QRectF(13, 4, 6, 3));
    p.setBrush(kLight);
    QPainterPath bin;
    bin.moveTo(8, 12);
    bin.lineTo(24, 12);
    bin.lineTo(22, 28);
    bin.lineTo(10, 28);
    bin.closeSubpath();
    p.drawPath(bin);
    p.setPen(QPen(kRed, 1.5));
    for (int x : {13, 16, 19})
        p.drawLine(QPointF(x, 15), QPointF(x, 25));
}

void drawExit(QPainter &p)
{
    // An open door and an arrow going out.
    p.setBrush(kLight);
    p.drawRect(QRectF(5, 4, 14, 24));
    p.setBrush(kAccent);
    QPainterPath door;
    door.moveTo(5, 4);
    door.lineTo(14, 7);
    // The free edge runs from 7 to 31, three units lower than the hinge edge from 4 to 28, which
    // makes the leaf look swung open.
    door.lineTo(14, 31);
    door.lineTo(5, 28);
    door.closeSubpath();
    p.drawPath(door);
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(18, 16), QPointF(29, 16));
    p.drawLine(QPointF(25, 12), QPointF(29, 16));
    p.drawLine(QPointF(25, 20), QPointF(29, 16));
}

} // namespace

QIcon financeIcon(FinanceIcon icon, int size)
{
    // The icon is captured by value, so the callback does not depend on this call's parameter. The
    // switch has no default, which lets a compiler warn when a new enumerator gets no drawing.
    return ui::drawnIcon(size, 32, 1.2, [icon](QPainter &painter) {
        switch (icon) {
        case FinanceIcon::Save:
            drawSave(painter);
            break;
        case FinanceIcon::Cancel:
            drawCancel(painter);
            break;
        case FinanceIcon::Installments:
            drawInstallments(painter);
            break;
        case FinanceIcon::Cheques:
            drawCheque(painter, false);
            break;
        case FinanceIcon::NewCheque:
            drawCheque(painter, true);
            break;
        case FinanceIcon::Edit:
            drawEdit(painter);
            break;
        case FinanceIcon::Delete:
            drawDelete(painter);
            break;
        case FinanceIcon::Exit:
            drawExit(painter);
            break;
        }
    });
}

QToolButton *commandButton(FinanceIcon icon, const QString &caption, const QString &name,
                           QWidget *parent)
{
    // The parent owns the button and deletes it; callers keep a plain pointer.
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    // Drawn at the default size of 32, the same as the icon size set next, so the picture is not
    // rescaled from another size.
    button->setIcon(financeIcon(icon));
    button->setIconSize(QSize(32, 32));
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(96);
    return button;
}

} // namespace finance
