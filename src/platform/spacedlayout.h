// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/readingaids.h"

#include <QPlainTextDocumentLayout>
#include <QRect>

#include <cmath>

class QPlainTextEdit;

// The text area's layout in a reading aid's spacing: letters and words set
// wider by the font, lines spread apart by the layout. The plain text layout
// sets a block's lines one under the other at the font's own distance and
// knows no line height; this one spreads them to the height asked for, each
// line in the middle of its room, so that the caret, the selection and a
// click all find the lines where they are drawn.
class SpacedLayout final : public QPlainTextDocumentLayout
{
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    ReadingAids::Spacing spacing() const { return m_spacing; }
    // Takes the spacing's line height and gives the editor the spacing's
    // font, then lays every block out again: the lines move even where the
    // font's measure did not change.
    void setSpacing(ReadingAids::Spacing spacing, QPlainTextEdit &editor);
    // Keeps the letters and words of the editor's font, at whatever size it
    // now has, in proportion to the spacing.
    void respace(QPlainTextEdit &editor) const;

    // A line's room for a line of that natural height, in whole pixels,
    // and the space above the line within it.
    qreal pitch(qreal natural) const { return std::round(natural * m_factor); }
    qreal above(qreal natural) const { return std::floor((pitch(natural) - natural) / 2); }

    // The rooms of the lines from the one holding offset `first` to the one
    // holding `last`, with `before` lines above and `after` below, across
    // the editor's viewport and in its coordinates.
    QRect rooms(const QPlainTextEdit &editor, int first, int last, int before, int after) const;

    QRectF blockBoundingRect(const QTextBlock &block) const override;

private:
    ReadingAids::Spacing m_spacing = ReadingAids::Spacing::Normal;
    qreal m_factor = 1.0;
};
