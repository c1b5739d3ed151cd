// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QWidget;

// A window's or control's own background colour.
namespace BackColor {

QColor of(const QWidget &widget);
void set(QWidget &widget, const QColor &colour);

} // namespace BackColor
