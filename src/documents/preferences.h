// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <functional>

class Dialogs;
class EditorSettings;
class QWidget;

// The nine settings the program remembers between runs, read once when the
// window opens and written whole after each change of one of them.
class Preferences final
{
public:
    // The settings the file holds, and how the window shows them.
    struct Window
    {
        QWidget &window;
        EditorSettings &settings;
        // Shows every setting on the window's controls and text, but for the
        // Bold menu item and the spelling-language menu items.
        std::function<void()> showSettings;
        // Marks the spelling-language menu item of Language.
        std::function<void()> markSpellingLanguage;
        // Makes the text bold or not, with the check box, the menu item's
        // caption and Bold.
        std::function<void(bool)> showBold;
        Dialogs &dialogs;
    };

    // The file lives in the settings' folder.
    explicit Preferences(Window window);

    QString filePath() const;

    void LoadPrefs();
    void SavePrefs();
    // The preferences file did not exist when LoadPrefs ran, and was made
    // with the defaults: this is the user's first start.
    bool madeAtThisStart() const { return m_madeAtThisStart; }

private:
    void apply(const QStringList &lines);
    void applyDefaults();

    Window m_window;
    // One message per run is enough: a dragged slider would otherwise bring dozens.
    bool m_failureShown = false;
    bool m_madeAtThisStart = false;
};
