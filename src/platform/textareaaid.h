// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QTextEdit>

class QKeyEvent;
class QPainter;
class TextArea;

// An aid beside the text area (the line focus; marks under misspelt words
// and a list of words to come): a class of its own that attaches here, so
// that the text area knows no aid by kind. The contract:
//
// - Attaching. An aid is made on its area, as the area's child, and stays
//   attached until it is destroyed; the area destroys its aids first as it
//   goes, while it is still whole. The area
//   remains the one owner of the text, the caret, the selection and the
//   text limit: an aid changes them through the area's own operations
//   (setSelText after wouldFit, setSelStart, ...), which raise the same
//   change events as typing.
// - Painting over the text. paintOver() runs after the area has painted its
//   text, at every paint of the viewport, aids in the order they attached;
//   the painter is on the viewport (its coordinates, clipped to what is
//   being repainted). An aid wanting a paint calls area().viewport()->update().
// - Marks with the text. setMarks() shows Qt's extra selections (an
//   underline, a background) with every other aid's. They are for the eye
//   alone: the text, the history and the change events stay as they are,
//   where a QSyntaxHighlighter's formats would raise contentsChange and with
//   it TextChange.
// - Following changes. The area's and Qt's own signals: TextChange (any
//   change of the text), Typed (what the child typed, and where),
//   document()->contentsChange (where the text changed), cursorPositionChanged
//   and selectionChanged, verticalScrollBar()->valueChanged (a scroll).
// - Taking keys. While setTakingKeys(true) (a word list shown), keyPress()
//   sees each key press that reaches the area before the area acts on it,
//   ahead of the text limit and the key-down handler; returning true takes
//   the key, and nothing else sees it. A menu's shortcut goes to its menu
//   and never reaches the area. This is Qt's event filter, installed only while the aid takes
//   keys, so that the rest of the time an aid costs a key nothing.
class TextAreaAid : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TextAreaAid)

public:
    explicit TextAreaAid(TextArea &area);
    ~TextAreaAid() override;

    TextArea &area() const { return m_area; }
    void setMarks(QList<QTextEdit::ExtraSelection> marks);
    void setTakingKeys(bool taking);
    bool takingKeys() const { return m_takingKeys; }

protected:
    virtual void paintOver(QPainter &painter);
    virtual bool keyPress(QKeyEvent *event);

    bool eventFilter(QObject *watched, QEvent *event) final;

private:
    friend class TextArea;

    TextArea &m_area;
    QList<QTextEdit::ExtraSelection> m_marks;
    bool m_takingKeys = false;
};
