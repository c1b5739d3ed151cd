// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textareaaid.h"

#include <QRect>

#include <utility>

class SpacedLayout;

// The line focus: the lines around the selection (the caret, or what a read
// lights) left clear, the rest veiled by the text area's own background,
// two thirds opaque: readable as text for a reader who looks, quiet for one
// who does not. An aid like any other.
class LineFocus final : public TextAreaAid
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LineFocus)

public:
    LineFocus(TextArea &area, const SpacedLayout &layout);

    // 0 (none), 1, 3 or 5.
    int lines() const { return m_lines; }
    void setLines(int lines);
    // The band left clear, in the viewport's coordinates; empty without a
    // focus.
    QRect band() const;
    // The displayed lines of the selection's start and end.
    std::pair<int, int> selectionLines() const;

protected:
    void paintOver(QPainter &painter) override;

private:
    // Repaints when the band left clear has moved.
    void follow();
    // Whether the rest is veiled: only while the selection's lines are in view.
    bool veiled() const;
    QRect selectionRooms(int before, int after) const;

    const SpacedLayout &m_layout;
    int m_lines = 0;
    // The selection's lines when the band was last painted, and whether the
    // rest was veiled.
    std::pair<int, int> m_painted;
    bool m_veiled = false;
};
