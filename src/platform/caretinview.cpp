// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/caretinview.h"

#include "platform/linefocus.h"
#include "platform/spacedlayout.h"
#include "platform/textarea.h"

#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>

namespace CaretInView {

// Measures a target rectangle in viewport coordinates, then moves the vertical scroll bar, whose
// values are line numbers here, until that target is in view. The lambda picks the target and sets
// topLine to its first line, so both are refreshed together after each scroll. A target above the
// view needs one jump; one below is approached in steps, measured again each time.
void keep(TextArea &area, const SpacedLayout &layout, const LineFocus &focus)
{
    const int height = area.viewport()->height();
    if (height <= 0)
        return;
    const QTextCursor selection = area.textCursor();
    // Lines are numbered as far as they are laid out for the present font
    // and spacing; finding the selection on the screen lays out the blocks
    // up to it.
    layout.rooms(area, selection.selectionStart(), selection.selectionEnd(), 0, 0);
    const int caret = selection.position();
    const int caretLine = area.LineNumAtCharPos(caret);
    int topLine = caretLine;
    auto wanted = [&]() -> QRect {
        const int lines = focus.lines();
        if (lines > 0) {
            // Five focus lines give two on either side, four give one; the document's ends reduce
            // this further.
            const int around = (lines - 1) / 2;
            const auto [first, last] = focus.selectionLines();
            const int lastLine = std::max(0, area.document()->lineCount() - 1);
            const int before = std::min(around, first);
            const QRect band = layout.rooms(area, selection.selectionStart(), selection.selectionEnd(),
                                            before, std::clamp(lastLine - last, 0, around));
            if (band.height() <= height) {
                topLine = first - before;
                return band;
            }
        }
        // An earlier call may have left the band's first line here.
        topLine = caretLine;
        const QRect room = layout.rooms(area, caret, caret, 0, 0);
        if (room.height() <= height)
            return room;
        QTextCursor at(area.document());
        at.setPosition(caret);
        return area.cursorRect(at);
    };
    QRect target = wanted();
    QScrollBar *bar = area.verticalScrollBar();
    if (target.top() < 0) {
        bar->setValue(topLine);
        return;
    }
    // Never past the target's top.
    const int pitch = std::max(1, int(layout.pitch(area.cursorRect().height())));
    // Each pass raises the bar, so the loop ends at the latest at topLine or the bar's maximum.
    while (target.bottom() >= height && bar->value() < std::min(topLine, bar->maximum())) {
        // Rounds up, as bottom() is the last row inside: with height 400 and pitch 20, a bottom of
        // 419 gives 1 line, 420 gives 2.
        const int lines = (target.bottom() - height + pitch) / pitch;
        bar->setValue(std::min(bar->value() + std::max(1, lines), topLine));
        target = wanted();
    }
}

} // namespace CaretInView
