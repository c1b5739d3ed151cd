// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <functional>
#include <optional>

class Dialogs;
class EditorSettings;
class QAction;
class QCheckBox;
class QLabel;
class QSlider;
class QWidget;
class TextArea;

// How the text looks: its size (the font-size slider is the size), bold, and
// the colours of the window, the text and the text's background, which the
// settings hold and the window shows. Every setting applies to the whole
// text, never to a selection.
class Appearance final
{
public:
    // The main window's parts this works with.
    struct Window
    {
        QWidget &window;
        QWidget &content; // its background is the window colour
        TextArea &EditFieldMemo;
        QSlider &SliderFontSize;
        QLabel &StaticTextFontSize;
        QCheckBox &CheckBoxBold;
        EditorSettings &settings; // Bold, FColor
        const bool &StartingUp;
        // The Bold menu item, once there is a menu bar.
        std::function<QAction *()> MenuBold;
        std::function<void()> SavePrefs;
        Dialogs &dialogs;
    };

    static constexpr QColor DefaultWindowColor{0xE6, 0xE6, 0xE6};
    static constexpr QColor DefaultTextColor{0, 0, 0};
    static constexpr QColor DefaultBackgroundColor{0xFF, 0xFF, 0xFF};

    explicit Appearance(Window window);

    void SliderFontSize_ValueChanged();
    void MenuIncFont_Action();
    void MenuDecFont_Action();
    // Toggles bold: text, check box, menu caption, then the preferences.
    void BoldText();
    // The text, the check box, the menu item's caption and Bold all say the
    // same; nothing is saved.
    void showBold(bool bold);
    // Shows the colour window until it closes.
    void ShowColors();

    // What the colour window's buttons do.
    void changeWindowColor();
    void changeFontColor();
    void changeBackgroundColor();
    void changeToDefaultColors();
    // OK: the colours go into the preferences.
    void keepColors();

private:
    void stepFontSize(int step);
    std::optional<QColor> pickColor();
    void redraw();

    Window m_window;
};
