// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/readingaids.h"

#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QPlainTextEdit>

#include <functional>
#include <memory>
#include <utility>

class LineFocus;
class LongText;
class SpacedLayout;
class TextAreaAid;

// The document's text area, the main window's EditFieldMemo. Its text uses
// one character, CR, for a line break, so that 0-based offsets into Text()
// and the selection agree; size, colours and bold apply to the whole text.
// This is the core: the text, the caret and selection, keys and the text
// limit. The aids beside it (the line focus, and those to come) attach
// through TextAreaAid (textareaaid.h); the spaced layout, the packing of
// short lines, long text's layout and keeping the caret in view are pieces
// of their own.
class TextArea final : public QPlainTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextArea)

public:
    explicit TextArea(QWidget *parent = nullptr);
    ~TextArea() override;

    QString Text() const;
    void setText(const QString &text);
    // Characters in Text(), and the one at a 0-based offset (empty past the
    // end), without copying the whole text.
    qint64 TextLength() const;
    QString characterAt(qint64 offset) const;

    qint64 SelStart() const;
    void setSelStart(qint64 offset);
    qint64 SelLength() const;
    void setSelLength(qint64 length);
    QString SelText() const;
    void setSelText(const QString &text);
    // Adds the text at the end, wherever the caret is.
    void AppendText(const QString &text);

    bool ReadOnly() const { return isReadOnly(); }
    void setReadOnlyState(bool readOnly) { setReadOnly(readOnly); }
    void SetFocus() { setFocus(Qt::OtherFocusReason); }

    // The 0-based displayed line (after wrapping) holding the offset.
    int LineNumAtCharPos(qint64 offset) const;
    // Makes that displayed line the top visible one, as far as the text allows.
    void setScrollPosition(int line);
    int ScrollPosition() const;

    int TextSize() const;
    void setTextSize(int size);
    QColor TextColor() const;
    void setTextColor(const QColor &color);
    QColor BackColor() const;
    void setBackColor(const QColor &color);
    bool Bold() const;
    void setBold(bool bold);

    // Letters, words and lines set wider apart; the text, the selection and
    // the history stay as they are, and the spacing stays through any change
    // of text or size.
    ReadingAids::Spacing spacing() const;
    void setSpacing(ReadingAids::Spacing spacing);
    // Lines around the selection (the caret, or what a read lights) left
    // clear, the rest dimmed: 0 (none), 1, 3 or 5.
    int lineFocus() const;
    void setLineFocus(int lines);
    // The band left clear, in the viewport's coordinates; empty without a
    // focus.
    QRect lineFocusBand() const;

    // Called before a key acts; returning true reports the key handled, and
    // then the text area does nothing with it.
    using KeyDownHandler = std::function<bool(QKeyEvent *event)>;
    void setKeyDownHandler(KeyDownHandler handler) { m_keyDown = std::move(handler); }

    // Keys that belong to the window's menus: the text area leaves them to the
    // menu (its own Ctrl+Z, Ctrl+C, ... included) and never sees them as key
    // presses, even while a menu item is disabled.
    void setMenuShortcuts(QList<QKeySequence> keys) { m_menuKeys = std::move(keys); }

    // Builds and shows the text area's own context menu at a screen position
    // in place of the toolkit's.
    using ContextMenuHandler = std::function<void(QPoint globalPos)>;
    void setContextMenuHandler(ContextMenuHandler handler) { m_contextMenu = std::move(handler); }

signals:
    // The text changed, by typing or by code.
    void TextChange();
    // A paste or a drop of text was refused: the text would grow longer
    // than the editor takes. Nothing changed.
    void InsertRefused();
    // Something was dropped: the local files it lists (their content is for
    // the receiver to add), or none when it was text, already inserted.
    void DropObject(const QStringList &files);
    // The user typed text into the text area, now at a 0-based offset: the
    // character of a key (CR for Enter), or what an input method composed
    // (a dead key and a letter give «é»). Never a paste, a drop, or text put
    // in by a command.
    void Typed(qint64 offset, const QString &text);

public:
    // What a paste or a drop brings in; nothing when there is nothing (an
    // empty clipboard under X has no format at all) or when the text would
    // grow longer than the editor takes (then InsertRefused).
    void insertFromMimeData(const QMimeData *source) override;

    // Whether the text stays within the longest the editor takes when the
    // incoming text replaces the selection (an aid asks before it puts text in).
    bool wouldFit(QStringView incoming) const;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    friend class TextAreaAid;

    void onContentsChange(int position, int charsRemoved, int charsAdded);
    // The text as the document keeps it, the layout made ready for it.
    QString incoming(const QString &text);
    void keepCaretLineInView();
    // Every aid's marks, as the extra selections.
    void showMarks();

    // Runs the toolkit's handling of a key or of an input method's text, and
    // tells Typed when the typed text went in at the caret.
    template<typename Handling> void noteTyped(const QString &typed, Handling handling);

    bool isMenuKey(const QKeyEvent *event) const;
    static bool isModifierOnly(const QKeyEvent *event);

    KeyDownHandler m_keyDown;
    QList<QKeySequence> m_menuKeys;
    ContextMenuHandler m_contextMenu;
    bool m_replacingText = false;
    bool m_insertRefused = false;
    // Changes to the document so far, to tell whether a key changed it.
    quint64 m_changes = 0;
    SpacedLayout *m_layout = nullptr;
    std::unique_ptr<LongText> m_longText;
    QList<TextAreaAid *> m_aids;
    LineFocus *m_lineFocus = nullptr;
};
