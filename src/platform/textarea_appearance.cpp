// SPDX-License-Identifier: GPL-3.0-or-later
// How the text area's whole text looks: its size, colours and bold, and the
// reading aids' spacing and line focus.
#include "platform/textarea.h"

#include "platform/linefocus.h"
#include "platform/spacedlayout.h"
#include "platform/textsize.h"

int TextArea::TextSize() const
{
    return TextSize::of(this);
}

void TextArea::setTextSize(int size)
{
    TextSize::set(this, size);
}

QColor TextArea::TextColor() const
{
    return palette().color(QPalette::Active, QPalette::Text);
}

QColor TextArea::BackColor() const
{
    return palette().color(QPalette::Active, QPalette::Base);
}

namespace {

// The colour of the role in every state. The selection is only shown while
// the text area has the focus: without it, its colour is the role's too.
void setEverywhere(QWidget &widget, QPalette::ColorRole role, QPalette::ColorRole unfocusedSelection,
                   const QColor &color)
{
    QPalette p = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, role, color);
    p.setColor(QPalette::Inactive, unfocusedSelection, color);
    widget.setPalette(p);
}

} // namespace

void TextArea::setTextColor(const QColor &color)
{
    setEverywhere(*this, QPalette::Text, QPalette::HighlightedText, color);
}

void TextArea::setBackColor(const QColor &color)
{
    setEverywhere(*this, QPalette::Base, QPalette::Highlight, color);
}

bool TextArea::Bold() const
{
    return font().bold();
}

void TextArea::setBold(bool bold)
{
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

ReadingAids::Spacing TextArea::spacing() const
{
    return m_layout->spacing();
}

void TextArea::setSpacing(ReadingAids::Spacing spacing)
{
    if (spacing == m_layout->spacing())
        return;
    m_layout->setSpacing(spacing, *this);
    viewport()->update();
    keepCaretLineInView();
}

void TextArea::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // A new size (the slider, the window scaling the controls) keeps the
    // spacing in proportion.
    if (event->type() == QEvent::FontChange && m_layout) {
        m_layout->respace(*this);
        keepCaretLineInView();
    }
}

int TextArea::lineFocus() const
{
    return m_lineFocus->lines();
}

void TextArea::setLineFocus(int lines)
{
    m_lineFocus->setLines(lines);
}

QRect TextArea::lineFocusBand() const
{
    return m_lineFocus->band();
}
