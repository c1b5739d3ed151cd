// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/clipboard.h"

#include "platform/textarea.h"

#include <QAction>
#include <QMenu>

using namespace Qt::StringLiterals;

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
    if (memo.SelLength() > 0)
        memo.setSelText(QString());
}

void Clipboard::EditFieldMemo_ConstructContextualMenu(QMenu &menu)
{
    menu.addAction(u"Select All"_s);
    menu.addSeparator();
    menu.addAction(u"Cut"_s);
    menu.addAction(u"Copy"_s);
    menu.addAction(u"Paste"_s);
}

void Clipboard::EditFieldMemo_ContextualMenuAction(const QAction *chosen)
{
    if (!chosen)
        return;
    const QString caption = chosen->text();
    if (caption == u"Cut") {
        cut();
    } else if (caption == u"Copy") {
        m_window.EditFieldMemo.copy();
    } else if (caption == u"Paste") {
        m_window.EditFieldMemo.paste();
        m_window.markChanged();
    } else if (caption == u"Select All") {
        m_window.EditFieldMemo.selectAll();
    }
}

void Clipboard::showContextMenu(QPoint globalPos)
{
    QMenu menu(&m_window.EditFieldMemo);
    menu.setObjectName(u"EditFieldMemoContextMenu"_s);
    EditFieldMemo_ConstructContextualMenu(menu);
    EditFieldMemo_ContextualMenuAction(menu.exec(globalPos));
}
