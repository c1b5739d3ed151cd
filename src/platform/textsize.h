// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Text sizes in Merrivox are given in points of the 72-per-inch desktop
// grid the layout was drawn on: one point is one device-independent pixel.
// A 20-point caption therefore fits a 30-pixel button on any screen, and
// the toolkit's device pixel ratio takes care of high-density displays.
namespace TextSize {

// The size of the widget's font in those points.
int of(const QWidget *widget);

// Sets the size of the widget's font; sizes below 1 become 1.
void set(QWidget *widget, int size);

} // namespace TextSize
