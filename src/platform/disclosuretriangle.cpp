// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/disclosuretriangle.h"

#include <QPainter>
#include <QPainterPath>

DisclosureTriangle::DisclosureTriangle(QWidget *parent)
    : QAbstractButton(parent)
{
    // This must come before setChecked, which QAbstractButton ignores while the button is not
    // checkable. The triangle starts open.
    setCheckable(true);
    setChecked(true);
    // Strong focus lets both Tab and a click reach the button, which the space bar needs.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QSize DisclosureTriangle::sizeHint() const
{
    return {20, 20};
}

void DisclosureTriangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(3, 3, -3, -3);
    const qreal side = qMin(box.width(), box.height());
    // The largest square that fits inside the margin, centred. At 20 by 20 the side is 14, and the
    // open triangle has its top edge at y 5.8 and its point at y 15.6.
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);

    QPainterPath triangle;
    if (isOpen()) {
        triangle.moveTo(r.left(), r.top() + side * 0.2);
        triangle.lineTo(r.right(), r.top() + side * 0.2);
        triangle.lineTo(r.center().x(), r.bottom() - side * 0.1);
    } else {
        triangle.moveTo(r.left() + side * 0.2, r.top());
        triangle.lineTo(r.right() - side * 0.1, r.center().y());
        triangle.lineTo(r.left() + side * 0.2, r.bottom());
    }
    triangle.closeSubpath();
    const QColor ink = isEnabled() ? palette().color(QPalette::WindowText)
                                   : palette().color(QPalette::Disabled, QPalette::WindowText);
    painter.fillPath(triangle, ink);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1));
        // The half-pixel inset centres the one-pixel pen on the outermost pixels, so the frame is
        // not cut off at the widget's edge.
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
