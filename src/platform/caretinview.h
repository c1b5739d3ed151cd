// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class LineFocus;
class SpacedLayout;
class TextArea;

namespace CaretInView {

// Scrolls the caret's line with its room into view, and the whole focus
// band where it fits: the toolkit's own scrolling knows only lines set at
// the font's own distance. Around the selection as far as there are lines,
// the band where it fits; else the caret's line with its room; else the
// caret's line alone. The view moves a whole line at a time.
void keep(TextArea &area, const SpacedLayout &layout, const LineFocus &focus);

} // namespace CaretInView
