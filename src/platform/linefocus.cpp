// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linefocus.h"

#include "platform/spacedlayout.h"
#include "platform/textarea.h"

#include <QPainter>
#include <QScrollBar>

LineFocus::LineFocus(TextArea &area, const SpacedLayout &layout)
    : TextAreaAid(area)
    , m_layout(layout)
{
    connect(&area, &QPlainTextEdit::cursorPositionChanged, this, &LineFocus::follow);
    connect(&area, &QPlainTextEdit::selectionChanged, this, &LineFocus::follow);
    // The scroll moves what was painted; the veil comes or goes on all of it.
    connect(area.verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (m_lines != 0 && veiled() != m_veiled)
            this->area().viewport()->update();
    });
}

void LineFocus::setLines(int lines)
{
    m_lines = lines > 0 ? lines : 0;
    m_painted = selectionLines();
    area().viewport()->update();
}

std::pair<int, int> LineFocus::selectionLines() const
{
    const QTextCursor selection = area().textCursor();
    return {area().LineNumAtCharPos(selection.selectionStart()),
            area().LineNumAtCharPos(selection.selectionEnd())};
}

QRect LineFocus::selectionRooms(int before, int after) const
{
    const QTextCursor selection = area().textCursor();
    return m_layout.rooms(area(), selection.selectionStart(), selection.selectionEnd(), before, after);
}

QRect LineFocus::band() const
{
    if (m_lines == 0)
        return {};
    const int around = (m_lines - 1) / 2;
    return selectionRooms(around, around);
}

void LineFocus::follow()
{
    // The band is drawn around the selection's lines: it moves only when
    // they change, and a scroll carries it with the text.
    if (m_lines == 0)
        return;
    const std::pair<int, int> lines = selectionLines();
    if (lines == m_painted)
        return;
    m_painted = lines;
    area().viewport()->update();
}

bool LineFocus::veiled() const
{
    // Scrolled away from what is written or read, the reader looks at other
    // lines: a page all veiled would leave nothing to read.
    return m_lines != 0 && selectionRooms(0, 0).intersects(area().viewport()->rect());
}

void LineFocus::paintOver(QPainter &painter)
{
    if (m_lines == 0)
        return;
    // A new spacing or size moves the lines under the selection too.
    m_painted = selectionLines();
    m_veiled = veiled();
    if (!m_veiled)
        return;
    QColor veil = area().BackColor();
    veil.setAlphaF(0.65);
    const QRect all = area().viewport()->rect();
    const QRect clear = band();
    painter.fillRect(QRect(all.topLeft(), QPoint(all.right(), clear.top() - 1)), veil);
    painter.fillRect(QRect(QPoint(all.left(), clear.bottom() + 1), all.bottomRight()), veil);
}
