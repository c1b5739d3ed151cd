// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ownfile.h"
#include "settings/inifile.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

struct FeatureSwitches;

// The editor's settings, each with one owner: this object. Every value has
// one setter, which keeps it within its range and tells of a change; the
// window's controls, the subsystems and the preferences file read and write
// them here.
//
// It also holds the second settings file, Merrivox.ini beside the
// preferences file, for what the preferences file has no line for: one group
// for each feature, where a value that is missing or cannot be read is its
// default.
class EditorSettings final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EditorSettings)

public:
    // How a read shows where it is: the highlight list's rows, in order.
    enum class Highlight { Sentence, Word, None };

    static constexpr int SmallestFontSize = 10;
    static constexpr int LargestFontSize = 350;
    static constexpr int SlowestSpeed = -10;
    static constexpr int FastestSpeed = 10;
    static constexpr int SmallestPrintFontSize = 10;
    static constexpr int LargestPrintFontSize = 128;

    // folder: where the settings files live; empty for the platform's
    // per-user settings folder ("Merrivox" in it).
    explicit EditorSettings(QString folder = {}, QObject *parent = nullptr);
    ~EditorSettings() override;

    QString folder() const { return m_folder; }

    // A highlight mode as the list and the preferences file name it
    // ("Highlight Word"); these names are data, never translated.
    static QString highlightName(Highlight mode);
    // The mode a name stands for, in any letter case; "No Highlight" for
    // any other text.
    static Highlight highlightNamed(const QString &name);

    // The text's size, as the font-size slider shows it.
    int FontSize() const { return m_fontSize; }
    void setFontSize(int size);
    // The speaking speed, -10 to 10.
    int Speed() const { return m_speed; }
    void setSpeed(int speed);
    // The chosen voice's name, as the voice list shows it.
    QString Voice() const { return m_voice; }
    void setVoice(const QString &name);
    Highlight HighlightMode() const { return m_highlight; }
    void setHighlightMode(Highlight mode);
    // The colours of the window and of the text's background.
    QColor WindowColor() const { return m_windowColor; }
    void setWindowColor(const QColor &colour);
    QColor BackColor() const { return m_backColor; }
    void setBackColor(const QColor &colour);

    // The text is bold.
    bool Bold() const { return m_bold; }
    void setBold(bool bold);
    // The text's colour.
    QColor FColor() const { return m_textColor; }
    void setFColor(const QColor &colour);
    // The spelling language's code ("US", "Br", "French", ...), as the
    // preferences file has it.
    QString Language() const { return m_language; }
    void setLanguage(const QString &code);
    // The printing size, asked for at the first print of a run; 0 until chosen.
    int PrintFontSize() const { return m_printFontSize; }
    void setPrintFontSize(int size);

    // The switches kept in Merrivox.ini, each typed, with its default.
    FeatureSwitches &switches() { return *m_switches; }
    const FeatureSwitches &switches() const { return *m_switches; }

    // Merrivox.ini as the switches read and write it.
    QString extraFilePath() const;
    bool extraFlag(const QString &group, const QString &key, bool byDefault) const;
    QString extraText(const QString &group, const QString &key, const QString &byDefault) const;
    // A number outside lowest..highest reads as the default.
    int extraNumber(const QString &group, const QString &key, int byDefault, int lowest,
                    int highest) const;
    // The value holds for this run in any case; false when the file was not
    // written (not the user's own regular file, read-only, or damaged).
    bool setExtra(const QString &group, const QString &key, const QVariant &value);

signals:
    void FontSizeChanged(int size);
    void SpeedChanged(int speed);
    void VoiceChanged(const QString &name);
    void HighlightModeChanged(EditorSettings::Highlight mode);
    void WindowColorChanged(const QColor &colour);
    void BackColorChanged(const QColor &colour);
    void BoldChanged(bool bold);
    void FColorChanged(const QColor &colour);
    void LanguageChanged(const QString &code);
    void PrintFontSizeChanged(int size);

private:
    // Sets a value and tells of it, when it changes.
    template<typename T, typename Signal>
    void change(T &value, const T &wanted, Signal signal)
    {
        if (value == wanted)
            return;
        value = wanted;
        emit(this->*signal)(wanted);
    }
    QVariant extraValue(const QString &group, const QString &key) const;
    // Reads Merrivox.ini when it has changed since it was last read (or was
    // never read).
    void refreshExtra() const;

    QString m_folder;
    int m_fontSize = 25;
    int m_speed = 0;
    QString m_voice;
    Highlight m_highlight = Highlight::Sentence;
    QColor m_windowColor{0xE6, 0xE6, 0xE6};
    QColor m_backColor = Qt::white;
    bool m_bold = false;
    QColor m_textColor = Qt::black;
    QString m_language = QStringLiteral("US");
    int m_printFontSize = 0;
    mutable IniFile m_extra;
    mutable OwnFile::Stamp m_extraStamp;
    mutable bool m_extraRead = false;
    mutable bool m_extraDamaged = false;
    std::unique_ptr<FeatureSwitches> m_switches;
};
