/*
 * Paints the mode window's buttons and frame by hand. ModeButton sizes itself from its text, draws
 * a rounded box whose edge shows focus and hover, and repaints when the pointer enters or leaves;
 * ModeFrame draws a rounded outline with its title set into a gap in the top edge.
 */
#include "ModeControls.h"

#include "AppLook.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor Gold(0xff, 0xd8, 0x66);
} // namespace

ModeButton::ModeButton(const QString& text, QColor colour) : QPushButton(text), colour_(colour)
{
    setFont(applook::pixelFont(font(), 15));
}

QSize ModeButton::sizeHint() const
{
    // Room for the text, 14 pixels either side of it, and a bar 44 pixels high.
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // Width is text plus 14 each side plus 2 for the edge; height is at least 34 plus 4 each side
    // plus 2, so a 20-pixel text gives 44.
    return {text.width() + 2 * 14 + 2, std::max(34, text.height()) + 2 * 4 + 2};
}

void ModeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal edge = hasFocus() || underMouse() ? 2 : 1;
    const QColor edgeColour = hasFocus() ? QColor(Qt::white) : underMouse() ? Gold : QColor(255, 255, 255, 89);
    // The box is inset by half the pen width so the whole stroke lies inside the widget.
    const QRectF box = QRectF(rect()).adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2);
    p.setPen(QPen(edgeColour, edge));
    p.setBrush(colour_);
    // The radius shrinks by the same half width, keeping the outer corner near 6 pixels.
    p.drawRoundedRect(box, 6 - edge / 2, 6 - edge / 2);
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

// The edge follows the pointer.
void ModeButton::enterEvent(QEnterEvent* e)
{
    QPushButton::enterEvent(e);
    update();
}

void ModeButton::leaveEvent(QEvent* e)
{
    QPushButton::leaveEvent(e);
    update();
}

ModeFrame::ModeFrame(const QString& title) : title_(title)
{
    setFont(applook::pixelFont(font(), 15));
    setAccessibleName(title);
}

void ModeFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The outline starts TitleRoom pixels down, leaving room above it for the title.
    const QRectF box = QRectF(rect()).adjusted(0.5, TitleRoom + 0.5, -0.5, -0.5);
    // The title stands on the top edge, with 4 pixels of room either side.
    const QFontMetrics metrics = fontMetrics();
    const QRect titleBox(14, 0, metrics.horizontalAdvance(title_) + 8, metrics.height());
    p.save();
    // Clipping out the title box breaks the outline where the title is written.
    p.setClipRegion(QRegion(rect()).subtracted(titleBox));
    p.setPen(QPen(QColor(0x55, 0x60, 0xa0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(box, 8, 8);
    p.restore();
    p.setPen(Gold);
    p.drawText(titleBox, Qt::AlignCenter, title_);
}
