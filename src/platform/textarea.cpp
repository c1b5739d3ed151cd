// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textarea.h"

#include "core/textlimit.h"
#include "platform/textsize.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>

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

// The document keeps a paragraph for every line, and a paragraph is dear:
// two million short lines (a word list) took eight seconds and 300 MB to go
// in. In a text of that many lines, runs of short lines share a paragraph,
// held apart by line separators; they look the same, and Text() gives the
// same one line break for both.
constexpr qsizetype ManyLines = 10'000;
constexpr qsizetype SharedParagraph = 1000;

QString forDocument(const QString &incoming)
{
    QString text = normalisedLineBreaks(incoming);
    if (text.count(CR) < ManyLines)
        return text;
    qsizetype sinceBreak = 0;
    for (QChar &c : text) {
        if (c == CR && sinceBreak < SharedParagraph)
            c = QChar::LineSeparator;
        else if (c == CR)
            sinceBreak = -1;
        ++sinceBreak;
    }
    return text;
}

// Qt wraps a run with no break opportunity in time that grows with the
// square of its length (a megabyte without a space takes minutes). Text with
// such a run is wrapped anywhere instead; no real word comes near this length.
constexpr qsizetype LongestWordWrappedAtWords = 1000;

bool hasOverlongRun(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWordWrappedAtWords)
            return true;
    }
    return false;
}

} // namespace

// The plain text layout sets a block's lines one under the other at the
// font's own distance, and knows no line height. This one spreads them to
// the height asked for, each line in the middle of its room, so that the
// caret, the selection and a click all find the lines where they are drawn.
class SpacedLayout final : public QPlainTextDocumentLayout
{
public:
    using QPlainTextDocumentLayout::QPlainTextDocumentLayout;

    void setLineHeight(qreal factor) { m_factor = factor; }
    qreal lineHeight() const { return m_factor; }
    // Lays every block out again, as a new font would.
    void relayout() { documentChanged(0, 0, document()->characterCount()); }

    // A line's room for a line of that natural height, in whole pixels,
    // and the space above the line within it.
    qreal pitch(qreal natural) const { return std::round(natural * m_factor); }
    qreal above(qreal natural) const { return std::floor((pitch(natural) - natural) / 2); }

    QRectF blockBoundingRect(const QTextBlock &block) const override
    {
        QRectF rect = QPlainTextDocumentLayout::blockBoundingRect(block);
        QTextLayout *layout = block.layout();
        if (m_factor == 1.0 || !block.isVisible() || !layout || layout->lineCount() == 0)
            return rect;
        const qreal natural = layout->lineAt(0).height();
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            line.setPosition(QPointF(line.x(), i * pitch(natural) + above(natural)));
        }
        // The editor lets the view stop where the last line's text, not its
        // room, meets the bottom; the end keeps the room below it.
        rect.setHeight(layout->lineCount() * pitch(natural)
                       + (block.next().isValid()
                              ? 0
                              : document()->documentMargin() + pitch(natural) - natural));
        return rect;
    }

private:
    qreal m_factor = 1.0;
};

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

    connect(document(), &QTextDocument::contentsChange, this, &TextArea::onContentsChange);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TextArea::followFocus);
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextArea::followFocus);
}

QString TextArea::Text() const
{
    return withCarriageReturns(document()->toRawText());
}

void TextArea::setText(const QString &text)
{
    // Replacing the document clears it and then inserts: one change to the user.
    m_replacingText = true;
    wrapAnywhereFor(text);
    setPlainText(forDocument(text));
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
    wrapAnywhereFor(text);
    QTextCursor cursor = textCursor();
    cursor.insertText(forDocument(text));
    setTextCursor(cursor);
    keepCaretLineInView();
}

void TextArea::AppendText(const QString &text)
{
    if (text.isEmpty())
        return;
    wrapAnywhereFor(text);
    QTextCursor end(document());
    end.movePosition(QTextCursor::End);
    end.insertText(forDocument(text));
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

void TextArea::setSpacing(ReadingAids::Spacing spacing)
{
    if (spacing == m_spacing)
        return;
    m_spacing = spacing;
    m_layout->setLineHeight(ReadingAids::steps(spacing).lineHeight);
    applySpacing();
    // The lines move even where the font's measure did not change.
    m_layout->relayout();
    viewport()->update();
    followFocus();
    keepCaretLineInView();
}

void TextArea::applySpacing()
{
    const QFont wanted = ReadingAids::spaced(font(), m_spacing, QFontInfo(font()).pixelSize());
    if (wanted.letterSpacing() != font().letterSpacing()
        || wanted.letterSpacingType() != font().letterSpacingType()
        || wanted.wordSpacing() != font().wordSpacing())
        setFont(wanted);
}

void TextArea::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // A new size (the slider, the window scaling the controls) keeps the
    // spacing in proportion.
    if (event->type() == QEvent::FontChange) {
        applySpacing();
        keepCaretLineInView();
    }
}

void TextArea::setLineFocus(int lines)
{
    m_lineFocus = lines > 0 ? lines : 0;
    m_focusLines = focusLines();
    viewport()->update();
}

QRect TextArea::lineFocusBand() const
{
    if (m_lineFocus == 0)
        return {};
    const QTextCursor selection = textCursor();
    const int around = (m_lineFocus - 1) / 2;
    return linesAround(selection.selectionStart(), selection.selectionEnd(), around, around);
}

QRect TextArea::linesAround(int first, int last, int before, int after) const
{
    QTextCursor top(document());
    top.setPosition(first);
    QTextCursor bottom(document());
    bottom.setPosition(last);
    const QRect topLine = cursorRect(top);
    const QRect bottomLine = cursorRect(bottom);
    // Each line's room, the line in its middle.
    const qreal natural = topLine.height();
    const int pitch = int(m_layout->pitch(natural));
    const int above = int(m_layout->above(natural));
    return QRect(QPoint(0, topLine.top() - above - before * pitch),
                 QPoint(viewport()->width() - 1, bottomLine.top() - above + pitch - 1 + after * pitch));
}

void TextArea::keepCaretLineInView()
{
    const int height = viewport()->height();
    if (!m_layout || height <= 0)
        return;
    const QTextCursor selection = textCursor();
    // Lines are numbered as far as they are laid out for the present font
    // and spacing; finding the selection on the screen lays out the blocks
    // up to it.
    linesAround(selection.selectionStart(), selection.selectionEnd(), 0, 0);
    const int caret = selection.position();
    const int caretLine = LineNumAtCharPos(caret);
    // Around the selection as far as there are lines, the band where it
    // fits; else the caret's line with its room; else the caret's line alone.
    int topLine = caretLine;
    auto wanted = [&]() -> QRect {
        const int around = m_lineFocus > 0 ? (m_lineFocus - 1) / 2 : 0;
        if (m_lineFocus > 0) {
            const auto [first, last] = focusLines();
            const int lastLine = std::max(0, document()->lineCount() - 1);
            const int before = std::min(around, first);
            const QRect band = linesAround(selection.selectionStart(), selection.selectionEnd(),
                                           before, std::clamp(lastLine - last, 0, around));
            if (band.height() <= height) {
                topLine = first - before;
                return band;
            }
        }
        topLine = caretLine;
        const QRect room = linesAround(caret, caret, 0, 0);
        if (room.height() <= height)
            return room;
        QTextCursor at(document());
        at.setPosition(caret);
        return cursorRect(at);
    };
    QRect target = wanted();
    QScrollBar *bar = verticalScrollBar();
    if (target.top() < 0) {
        bar->setValue(topLine);
        return;
    }
    // The view moves a whole line at a time; never past the target's top.
    const int pitch = std::max(1, int(m_layout->pitch(cursorRect().height())));
    while (target.bottom() >= height && bar->value() < std::min(topLine, bar->maximum())) {
        const int lines = (target.bottom() - height + pitch) / pitch;
        bar->setValue(std::min(bar->value() + std::max(1, lines), topLine));
        target = wanted();
    }
}

std::pair<int, int> TextArea::focusLines() const
{
    const QTextCursor selection = textCursor();
    return {LineNumAtCharPos(selection.selectionStart()), LineNumAtCharPos(selection.selectionEnd())};
}

void TextArea::followFocus()
{
    // The band is drawn around the selection's lines: it moves only when
    // they change, and a scroll carries it with the text.
    if (m_lineFocus == 0)
        return;
    const std::pair<int, int> lines = focusLines();
    if (lines == m_focusLines)
        return;
    m_focusLines = lines;
    viewport()->update();
}

bool TextArea::veiled() const
{
    // Scrolled away from what is written or read, the reader looks at other
    // lines: a page all veiled would leave nothing to read.
    if (m_lineFocus == 0)
        return false;
    const QTextCursor selection = textCursor();
    return linesAround(selection.selectionStart(), selection.selectionEnd(), 0, 0)
        .intersects(viewport()->rect());
}

void TextArea::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    // The scroll moves what was painted; the veil comes or goes on all of it.
    if (m_lineFocus != 0 && veiled() != m_veiled)
        viewport()->update();
}

void TextArea::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (m_lineFocus == 0)
        return;
    // The text area's own background, two thirds opaque, over the rest:
    // readable as text for a reader who looks, quiet for one who does not.
    QColor veil = BackColor();
    veil.setAlphaF(0.65);
    m_veiled = veiled();
    if (!m_veiled)
        return;
    const QRect all = viewport()->rect();
    const QRect band = lineFocusBand();
    QPainter painter(viewport());
    painter.fillRect(QRect(all.topLeft(), QPoint(all.right(), band.top() - 1)), veil);
    painter.fillRect(QRect(QPoint(all.left(), band.bottom() + 1), all.bottomRight()), veil);
}

bool TextArea::isMenuKey(const QKeyEvent *event) const
{
    const QKeySequence key(event->keyCombination());
    return std::any_of(m_menuKeys.cbegin(), m_menuKeys.cend(),
                       [&key](const QKeySequence &menuKey) { return menuKey.matches(key) == QKeySequence::ExactMatch; });
}

bool TextArea::isModifierOnly(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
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

void TextArea::insertFromMimeData(const QMimeData *source)
{
    // Under X an empty clipboard holds data without a single format, which
    // Qt's own insertion does not expect (it crashes on it).
    if (!source || !QPlainTextEdit::canInsertFromMimeData(source))
        return;
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    if (isReadOnly())
        return;
    const QString text = source->text();
    if (!wouldFit(text)) {
        m_insertRefused = true;
        emit InsertRefused();
        return;
    }
    // Taken in as an opened text is: the toolkit's own paste gives every
    // line a paragraph, and two million short lines took 16 s and 600 MB.
    wrapAnywhereFor(text);
    QTextCursor cursor = textCursor();
    cursor.insertText(forDocument(text));
    setTextCursor(cursor);
    keepCaretLineInView();
}

namespace {

QStringList localFiles(const QMimeData *source)
{
    QStringList files;
    if (!source || !source->hasUrls())
        return files;
    for (const QUrl &url : source->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

bool TextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void TextArea::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (files.isEmpty()) {
        m_insertRefused = false;
        QPlainTextEdit::dropEvent(event);
        if (m_insertRefused) {
            // Nothing came in, so a move must not take the text from where it was.
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return;
        }
    } else {
        // Files are not inserted where they land; the receiver decides.
        event->acceptProposedAction();
    }
    if (event->isAccepted())
        emit DropObject(files);
}

void TextArea::keepLongParagraphsLaidOut(int position, int charsAdded)
{
    // Qt drops a paragraph's shaped text once it is laid out, and shapes it
    // all again to find the caret: at every blink of the caret and every
    // paint. For a paragraph of a megabyte that kept a third of a core busy
    // while nothing happened. Long paragraphs keep theirs.
    constexpr int LongParagraph = 2000;
    const int end = position + charsAdded;
    for (QTextBlock block = document()->findBlock(position);
         block.isValid() && block.position() <= end; block = block.next()) {
        if (block.length() > LongParagraph)
            block.layout()->setCacheEnabled(true);
    }
}

void TextArea::wrapAnywhereFor(QStringView incoming)
{
    // Decided before the text goes in: laying it out first would be the slow part.
    if (!m_wrapAnywhere && hasOverlongRun(incoming))
        setWrapAnywhere(true);
}

void TextArea::setWrapAnywhere(bool anywhere)
{
    m_wrapAnywhere = anywhere;
    setWordWrapMode(anywhere ? QTextOption::WrapAnywhere
                              : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void TextArea::adaptWrapping(int position, int charsAdded)
{
    // Only the paragraphs touched by the change can have gained a long run;
    // losing one needs a look at the whole text.
    const QTextBlock first = document()->findBlock(position);
    const QTextBlock last = document()->findBlock(position + charsAdded);
    bool overlong = false;
    for (QTextBlock b = first; b.isValid() && !overlong; b = b.next()) {
        overlong = b.length() > LongestWordWrappedAtWords && hasOverlongRun(b.text());
        if (b == last)
            break;
    }
    if (!overlong && m_wrapAnywhere)
        overlong = document()->characterCount() > LongestWordWrappedAtWords
                   && hasOverlongRun(document()->toRawText());
    if (overlong != m_wrapAnywhere)
        setWrapAnywhere(overlong);
}

void TextArea::onContentsChange(int position, int charsRemoved, int charsAdded)
{
    ++m_changes;
    adaptWrapping(position, charsAdded);
    keepLongParagraphsLaidOut(position, charsAdded);
    if (!m_replacingText && (charsRemoved != 0 || charsAdded != 0))
        emit TextChange();
}
