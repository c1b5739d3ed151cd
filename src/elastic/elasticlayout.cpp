// SPDX-License-Identifier: GPL-3.0-or-later
#include "elastic/elasticlayout.h"

#include "elastic/elasticcontroltype.h"
#include "elastic/elasticwindowcontrol.h"

#include <algorithm>
#include <limits>

namespace ElasticLayout {

namespace {

// 64 bits, so that a window far larger than its snapshot cannot overflow.
int clampedToInt(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

int percentOf(int current, int initial)
{
    // Also keeps a zero divisor out of the division below.
    if (initial <= 0)
        return 100;
    // Multiplied before dividing: 798 of 800 gives 99, where dividing first would give 0.
    return clampedToInt(qint64{current} * 100 / initial);
}

} // namespace

Percentages percentages(QSize window, QSize initial, bool resizeText)
{
    Percentages percent;
    percent.width = percentOf(window.width(), initial.width());
    percent.height = percentOf(window.height(), initial.height());
    // The tighter side decides: at 150 % width and 80 % height, text goes to 80 %.
    percent.text = resizeText ? std::min(percent.width, percent.height) : 100;
    return percent;
}

int scaled(int value, int percent)
{
    return clampedToInt(qint64{value} * percent / 100);
}

// Works from the recorded geometry, not the control's present one, so truncation does not add up
// over repeated resizes. Position and size are truncated apart: at 150 %, left 33 and width 33
// both become 49, so the right edge lands at 98, not 99.
Placement place(const ElasticWindowControl &control, const Percentages &percent)
{
    Placement placement;
    placement.rect =
        QRect(scaled(control.Left(), percent.width), scaled(control.Top(), percent.height),
              scaled(control.Width(), percent.width), scaled(control.Height(), percent.height));
    // For Other textSize stays empty, which tells layOut() to skip the kind check and the text.
    if (ElasticControlType::scalesText(control.ControlType()))
        placement.textSize = scaled(control.TextSize(), percent.text);
    return placement;
}

} // namespace ElasticLayout
