#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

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
    static constexpr int SmallestPrintFontSize = 10;
    static constexpr int LargestPrintFontSize = 128;

    // folder: where the settings files live; empty for the platform's
    // per-user settings folder ("Merrivox" in it).
    explicit EditorSettings(QString folder = {}, QObject *parent = nullptr);

    QString folder() const { return m_folder; }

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

    // Merrivox.ini.
    QString extraFilePath() const;
    bool extraFlag(const QString &group, const QString &key, bool byDefault) const;
    QString extraText(const QString &group, const QString &key, const QString &byDefault) const;
    // A number outside lowest..highest reads as the default.
    int extraNumber(const QString &group, const QString &key, int byDefault, int lowest,
                    int highest) const;
    // False when the file could not be written.
    bool setExtra(const QString &group, const QString &key, const QVariant &value);

signals:
    void BoldChanged(bool bold);
    void FColorChanged(const QColor &colour);
    void LanguageChanged(const QString &code);
    void PrintFontSizeChanged(int size);

private:
    QVariant extraValue(const QString &group, const QString &key) const;

    QString m_folder;
    bool m_bold = false;
    QColor m_textColor = Qt::black;
    QString m_language = QStringLiteral("US");
    int m_printFontSize = 0;
};
