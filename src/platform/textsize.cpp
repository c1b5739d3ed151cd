// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textsize.h"

#include <QFontInfo>
#include <QWidget>

#include <algorithm>

namespace TextSize {

// Translates between a widget's font and a plain pixel size, reading through QFontInfo so that
// fonts specified in points work too.
int of(const QWidget *widget)
{
    return QFontInfo(widget->font()).pixelSize();
}

void set(QWidget *widget, int size)
{
    QFont font = widget->font();
    font.setPixelSize(std::max(1, size));
    widget->setFont(font);
}

} // namespace TextSize
