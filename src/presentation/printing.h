// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Dialogs;
class EditorSettings;
class QWidget;
class TextArea;

// The Print command: asks for a print font size in its own window, then shows
// the system's page-setup and print dialogs, then prints the whole text page
// by page. The text area itself is never touched.
class Printing final
{
public:
    // The main window's parts this works with.
    struct Window
    {
        QWidget &window;
        TextArea &EditFieldMemo;
        // PrintFontSize: written by the print font window's OK, read here.
        EditorSettings &settings;
        Dialogs &dialogs;
    };

    explicit Printing(Window window);

    void PrintMemo();

private:
    Window m_window;
};
