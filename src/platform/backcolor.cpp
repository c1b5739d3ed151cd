// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/backcolor.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace BackColor {

QColor of(const QWidget &widget)
{
    return widget.palette().color(QPalette::Window);
}

void set(QWidget &widget, const QColor &colour)
{
    QPalette p = widget.palette();
    p.setColor(QPalette::Window, colour);
    widget.setPalette(p);
    // Without this, a child widget does not fill its background, and its parent's colour would
    // show through in place of the new one.
    widget.setAutoFillBackground(true);
}

} // namespace BackColor
