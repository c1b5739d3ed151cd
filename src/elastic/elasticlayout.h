// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

class ElasticWindowControl;

// The integer arithmetic of one layout pass, apart from any window.
namespace ElasticLayout {

// Z, Y and F: the window's size in whole percent of its size at the snapshot.
struct Percentages
{
    int width = 100;
    int height = 100;
    int text = 100;

    friend bool operator==(const Percentages &, const Percentages &) = default;
};

// Percentages truncate, so a window 2 pixels short of its opening width is at 99 %. A side
// that was 0 at the snapshot stays at 100 %. With text scaling off, F is 100: text keeps its
// designed size.
Percentages percentages(QSize window, QSize initial, bool resizeText);

// value × percent div 100, truncated toward zero.
int scaled(int value, int percent);

struct Placement
{
    QRect rect;
    // Nothing for a control whose text the layout leaves alone.
    std::optional<int> textSize;
};

Placement place(const ElasticWindowControl &control, const Percentages &percent);

} // namespace ElasticLayout
