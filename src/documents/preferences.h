#pragma once

#include <QColor>
#include <QString>

#include <functional>

class Dialogs;
class EditorSettings;
class QCheckBox;
class QLabel;
class QListWidget;
class QSlider;
class QWidget;
class TextArea;

// The nine settings the program remembers between runs, read once when the
// window opens and written whole after each change of one of them.
class Preferences final
{
public:
    // The main window's controls and fields the settings live in.
    struct Window
    {
        QWidget &window;
        QWidget &content; // its background is the window colour
        TextArea &EditFieldMemo;
        QSlider &SliderFontSize;
        QLabel &StaticTextFontSize;
        QSlider &SliderTalkSpeed;
        QLabel &StaticTextSpeekingSpeedNumber;
        QListWidget &ListboxVoices;
        QCheckBox &CheckBoxBold;
        QListWidget &ListboxHighlightText;
        EditorSettings &settings; // Bold, FColor, Language; the folder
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

private:
    void apply(const QStringList &lines);
    void applyDefaults();
    void applySizeAndSpeed(int fontSize, int speed);
    void selectVoice(const QString &name);

    Window m_window;
    // One message per run is enough: a dragged slider would otherwise bring dozens.
    bool m_failureShown = false;
};
