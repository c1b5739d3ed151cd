// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <functional>

class QAction;
class QMenu;
class TextArea;

// Cut, copy, paste and select all for the text area, from the buttons, the
// Edit menu and the text area's own context menu.
class Clipboard final
{
public:
    struct Window
    {
        TextArea &EditFieldMemo;
        // Marks the document changed.
        std::function<void()> markChanged;
    };

    explicit Clipboard(Window window);

    void PushButtonSelectAll_Action();
    void PushButtonCut_Action();
    void PushButtonCopy_Action();
    void PushButtonPasteMemo_Action();
    void MenuSelectAll_Action();
    void EditPaste_Action();

    // Fills the context menu with Select All, a separator, Cut, Copy, Paste.
    void EditFieldMemo_ConstructContextualMenu(QMenu &menu);
    // Runs the chosen entry, known by its caption.
    void EditFieldMemo_ContextualMenuAction(const QAction *chosen);
    // Builds the context menu anew, shows it at the point and runs the choice.
    void showContextMenu(QPoint globalPos);

private:
    void cut();

    Window m_window;
};
