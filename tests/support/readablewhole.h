// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

// The captions of a window that do not show whole: a label, button or check
// box whose text is wider (or, wrapped, taller) than the room its control
// gives it, so that letters or a colon are cut away. One line per caption,
// "name: "caption" needs W×H, has w×h"; empty when every caption is readable
// whole. Run it on a window at its design size.
QStringList captionsCutShort(const QWidget &window);
