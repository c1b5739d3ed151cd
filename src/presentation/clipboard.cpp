// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/clipboard.h"

#include "platform/textarea.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

using namespace Qt::StringLiterals;

// Carries out select all, cut, copy and paste on the text area for buttons, menu items and the
// context menu. The button and context-menu cuts share cut(), while the other commands call the
// text area directly. For the context menu, showContextMenu builds the entries, waits for a choice
// and passes the chosen action on to be matched by its stored data.
Clipboard::Clipboard(Window window)
    : m_window(std::move(window))
{}

void Clipboard::PushButtonSelectAll_Action()
{
    // The selection only shows while the text area has the focus.
    m_window.EditFieldMemo.selectAll();
    m_window.EditFieldMemo.SetFocus();
}

void Clipboard::PushButtonCut_Action()
{
    cut();
}

void Clipboard::PushButtonCopy_Action()
{
    m_window.EditFieldMemo.copy();
}

void Clipboard::PushButtonPasteMemo_Action()
{
    m_window.EditFieldMemo.paste();
}

void Clipboard::MenuSelectAll_Action()
{
    m_window.EditFieldMemo.selectAll();
}

void Clipboard::EditPaste_Action()
{
    m_window.EditFieldMemo.paste();
}

void Clipboard::cut()
{
    // A copy, then deleting the selection: an edit like any other.
    TextArea &memo = m_window.EditFieldMemo;
    memo.copy();
    // With nothing selected there is nothing to delete, so the text area gets no edit.
    if (memo.SelLength() > 0)
        memo.setSelText(QString());
}

namespace {

// What each context-menu entry does, kept on its action: the entry is
// recognised by this, whatever language its caption is in.
enum class ContextEntry { SelectAll, Cut, Copy, Paste };

void addEntry(QMenu &menu, const char *caption, ContextEntry entry)
{
    // The caption arrives as a variable, so the callers mark the literals with QT_TRANSLATE_NOOP
    // for the translation tools; the context there must match the one used here.
    menu.addAction(QCoreApplication::translate("Clipboard", caption))->setData(int(entry));
}

} // namespace

void Clipboard::EditFieldMemo_ConstructContextualMenu(QMenu &menu)
{
    addEntry(menu, QT_TRANSLATE_NOOP("Clipboard", "Select All"), ContextEntry::SelectAll);
    menu.addSeparator();
    addEntry(menu, QT_TRANSLATE_NOOP("Clipboard", "Cut"), ContextEntry::Cut);
    addEntry(menu, QT_TRANSLATE_NOOP("Clipboard", "Copy"), ContextEntry::Copy);
    addEntry(menu, QT_TRANSLATE_NOOP("Clipboard", "Paste"), ContextEntry::Paste);
}

void Clipboard::EditFieldMemo_ContextualMenuAction(const QAction *chosen)
{
    // A dismissed menu gives null. The data check matters because toInt() on an invalid QVariant
    // gives 0, which is SelectAll, so an action without data would select the whole text.
    if (!chosen || !chosen->data().isValid())
        return;
    switch (ContextEntry(chosen->data().toInt())) {
    case ContextEntry::Cut:
        cut();
        break;
    case ContextEntry::Copy:
        m_window.EditFieldMemo.copy();
        break;
    case ContextEntry::Paste:
        m_window.EditFieldMemo.paste();
        m_window.markChanged();
        break;
    case ContextEntry::SelectAll:
        m_window.EditFieldMemo.selectAll();
        break;
    }
}

void Clipboard::showContextMenu(QPoint globalPos)
{
    QMenu menu(&m_window.EditFieldMemo);
    menu.setObjectName(u"EditFieldMemoContextMenu"_s);
    EditFieldMemo_ConstructContextualMenu(menu);
    // exec() blocks until the menu closes. The chosen action belongs to the local menu, so it must
    // be handled before this function returns.
    EditFieldMemo_ContextualMenuAction(menu.exec(globalPos));
}
