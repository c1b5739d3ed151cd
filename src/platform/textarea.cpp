#include "platform/textarea.h"

#include "platform/textsize.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr QChar CR = u'\r';

QString withCarriageReturns(QString text)
{
    // The document keeps paragraph and line separators; both are one line
    // break of one character.
    text.replace(QChar::ParagraphSeparator, CR);
    text.replace(QChar::LineSeparator, CR);
    return text;
}

QString normalisedLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(CR));
    text.replace(u'\n', CR);
    return text;
}

} // namespace

TextArea::TextArea(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setTextColor(Qt::black);
    setBackColor(Qt::white);

    connect(document(), &QTextDocument::contentsChange, this, &TextArea::onContentsChange);
}

QString TextArea::Text() const
{
    return withCarriageReturns(document()->toRawText());
}

void TextArea::setText(const QString &text)
{
    // Replacing the document clears it and then inserts: one change to the user.
    m_replacingText = true;
    setPlainText(normalisedLineBreaks(text));
    m_replacingText = false;
    emit TextChange();
}

qint64 TextArea::length() const
{
    return document()->characterCount() - 1;
}

qint64 TextArea::SelStart() const
{
    return textCursor().selectionStart();
}

void TextArea::setSelStart(qint64 offset)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(std::clamp<qint64>(offset, 0, length())));
    setTextCursor(cursor);
}

qint64 TextArea::SelLength() const
{
    const QTextCursor cursor = textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TextArea::setSelLength(qint64 selLength)
{
    QTextCursor cursor = textCursor();
    const qint64 start = cursor.selectionStart();
    const qint64 end = std::clamp<qint64>(start + std::max<qint64>(selLength, 0), start, length());
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

QString TextArea::SelText() const
{
    return withCarriageReturns(textCursor().selectedText());
}

void TextArea::setSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(normalisedLineBreaks(text));
    setTextCursor(cursor);
}

int TextArea::LineNumAtCharPos(qint64 offset) const
{
    const QTextBlock block = document()->findBlock(int(std::clamp<qint64>(offset, 0, length())));
    if (!block.isValid())
        return 0;
    // Blocks out of view may not be laid out yet; their wrapped lines are
    // only known once they are.
    document()->documentLayout()->blockBoundingRect(block);
    int lineInBlock = 0;
    if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
        const QTextLine line = layout->lineForTextPosition(int(offset) - block.position());
        if (line.isValid())
            lineInBlock = line.lineNumber();
    }
    return block.firstLineNumber() + lineInBlock;
}

void TextArea::setScrollPosition(int line)
{
    // The plain text area scrolls by displayed lines.
    verticalScrollBar()->setValue(line);
}

int TextArea::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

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

void TextArea::setTextColor(const QColor &color)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Text, color);
    // The selection is only shown while the text area has the focus.
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, color);
    setPalette(p);
}

void TextArea::setBackColor(const QColor &color)
{
    QPalette p = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, color);
    p.setColor(QPalette::Inactive, QPalette::Highlight, color);
    setPalette(p);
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

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if (m_keyDown && m_keyDown(event)) {
        event->accept();
        return;
    }
    // A line break is always a paragraph break, never a soft line separator.
    if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly()) {
        insertPlainText(QString(u'\n'));
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::onContentsChange(int, int charsRemoved, int charsAdded)
{
    if (!m_replacingText && (charsRemoved != 0 || charsAdded != 0))
        emit TextChange();
}
