// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textarea.h"

#include "core/textlimit.h"
#include "platform/caretinview.h"
#include "platform/linefocus.h"
#include "platform/longtext.h"
#include "platform/shortlines.h"
#include "platform/spacedlayout.h"
#include "platform/textareaaid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <array>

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
    // The program keeps its own undo history; a second one in the document
    // would only hold more copies of the text.
    setUndoRedoEnabled(false);
    m_layout = new SpacedLayout(document());
    document()->setDocumentLayout(m_layout);
    m_longText = std::make_unique<LongText>(*this);
    m_lineFocus = new LineFocus(*this, *m_layout);

    connect(document(), &QTextDocument::contentsChange, this, &TextArea::onContentsChange);
}

TextArea::~TextArea()
{
    // The aids go first, while the area they paint on and follow is whole.
    while (!m_aids.isEmpty())
        delete m_aids.constLast();
}

QString TextArea::Text() const
{
    return withCarriageReturns(document()->toRawText());
}

void TextArea::setText(const QString &text)
{
    // Replacing the document clears it and then inserts: one change to the user.
    m_replacingText = true;
    setPlainText(incoming(text));
    m_replacingText = false;
    emit TextChange();
}

qint64 TextArea::TextLength() const
{
    return document()->characterCount() - 1;
}

QString TextArea::characterAt(qint64 offset) const
{
    if (offset < 0 || offset >= TextLength())
        return {};
    const QChar c = document()->characterAt(int(offset));
    return QString(c == QChar::ParagraphSeparator || c == QChar::LineSeparator ? CR : c);
}

qint64 TextArea::SelStart() const
{
    return textCursor().selectionStart();
}

void TextArea::setSelStart(qint64 offset)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(int(std::clamp<qint64>(offset, 0, TextLength())));
    setTextCursor(cursor);
    keepCaretLineInView();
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
    const qint64 end = std::clamp<qint64>(start + std::max<qint64>(selLength, 0), start, TextLength());
    cursor.setPosition(int(start));
    cursor.setPosition(int(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    keepCaretLineInView();
}

QString TextArea::SelText() const
{
    return withCarriageReturns(textCursor().selectedText());
}

void TextArea::setSelText(const QString &text)
{
    QTextCursor cursor = textCursor();
    cursor.insertText(incoming(text));
    setTextCursor(cursor);
    keepCaretLineInView();
}

void TextArea::AppendText(const QString &text)
{
    if (text.isEmpty())
        return;
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(incoming(text));
}

QString TextArea::incoming(const QString &text)
{
    m_longText->prepareFor(text);
    return ShortLines::packed(normalisedLineBreaks(text));
}

int TextArea::LineNumAtCharPos(qint64 offset) const
{
    const QTextBlock block = document()->findBlock(int(std::clamp<qint64>(offset, 0, TextLength())));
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

void TextArea::keepCaretLineInView()
{
    if (m_layout && m_lineFocus)
        CaretInView::keep(*this, *m_layout, *m_lineFocus);
}

void TextArea::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    QPainter painter(viewport());
    for (TextAreaAid *aid : std::as_const(m_aids))
        aid->paintOver(painter);
}

void TextArea::showMarks()
{
    QList<QTextEdit::ExtraSelection> marks;
    for (const TextAreaAid *aid : std::as_const(m_aids))
        marks += aid->m_marks;
    setExtraSelections(marks);
}

bool TextArea::isMenuKey(const QKeyEvent *event) const
{
    const QKeySequence key(event->keyCombination());
    return std::any_of(m_menuKeys.cbegin(), m_menuKeys.cend(),
                       [&key](const QKeySequence &menuKey) { return menuKey.matches(key) == QKeySequence::ExactMatch; });
}

bool TextArea::isModifierOnly(const QKeyEvent *event)
{
    static constexpr std::array modifiers = {
        Qt::Key_Shift,   Qt::Key_Control,  Qt::Key_Meta,       Qt::Key_Alt,
        Qt::Key_AltGr,   Qt::Key_CapsLock, Qt::Key_NumLock,    Qt::Key_ScrollLock,
        Qt::Key_Super_L, Qt::Key_Super_R,  Qt::Key_Hyper_L,    Qt::Key_Hyper_R,
    };
    return std::find(modifiers.cbegin(), modifiers.cend(), event->key()) != modifiers.cend();
}

bool TextArea::event(QEvent *event)
{
    // Left unaccepted, the override lets the menu's shortcut have the key.
    if (event->type() == QEvent::ShortcutOverride && isMenuKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void TextArea::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_contextMenu) {
        QPlainTextEdit::contextMenuEvent(event);
        return;
    }
    m_contextMenu(event->globalPos());
    event->accept();
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if (isMenuKey(event)) {
        // A menu key whose item is disabled: nothing happens.
        event->accept();
        return;
    }
    // A modifier pressed on its own is no key of the text: taking a snapshot
    // for the Ctrl of Ctrl+Z would give Undo nothing to undo.
    if (isModifierOnly(event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Backspace and Delete carry a text too, but take nothing in.
    const QString typed = event->text();
    const bool inserts =
        !typed.isEmpty() && (typed.front().isPrint() || typed == u"\r" || typed == u"\t");
    if (inserts && !isReadOnly() && !wouldFit(typed)) {
        QApplication::beep();
        event->accept();
        return;
    }
    if (m_keyDown && m_keyDown(event)) {
        event->accept();
        return;
    }
    // A line break is always a paragraph break, never a soft line separator.
    if (event->matches(QKeySequence::InsertLineSeparator) && !isReadOnly()) {
        noteTyped(QString(CR), [&] { insertPlainText(QString(u'\n')); });
        event->accept();
        keepCaretLineInView();
        return;
    }
    noteTyped(inserts ? typed : QString(), [&] { QPlainTextEdit::keyPressEvent(event); });
    keepCaretLineInView();
}

void TextArea::inputMethodEvent(QInputMethodEvent *event)
{
    noteTyped(event->commitString(), [&] { QPlainTextEdit::inputMethodEvent(event); });
    keepCaretLineInView();
}

void TextArea::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    keepCaretLineInView();
}

template<typename Handling> void TextArea::noteTyped(const QString &typed, Handling handling)
{
    const quint64 changes = m_changes;
    handling();
    if (typed.isEmpty() || m_changes == changes)
        return;
    // What the caret now follows must be what was typed: a key the toolkit
    // took for something else (Shift+Insert pastes) is no typing.
    const QString text = normalisedLineBreaks(typed);
    const qint64 offset = qint64(textCursor().position()) - text.size();
    if (offset < 0)
        return;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (characterAt(offset + i) != text.at(i))
            return;
    }
    emit Typed(offset, text);
}

bool TextArea::wouldFit(QStringView incoming) const
{
    // A pasted CR LF becomes one line break.
    const qint64 length = TextLength() - SelLength() + incoming.size() - incoming.count(u"\r\n");
    return length <= TextLimit::LongestText;
}

void TextArea::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    ++m_changes;
    m_longText->changed(position, charsAdded);
    if (!m_replacingText && (charsRemoved != 0 || charsAdded != 0))
        emit TextChange();
}
