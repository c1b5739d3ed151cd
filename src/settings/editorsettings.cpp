#include "settings/editorsettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

EditorSettings::EditorSettings(QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
{
    if (m_folder.isEmpty()) {
        m_folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                   + u"/Merrivox"_s;
    }
}

namespace {

const QString HighlightNames[] = {u"Highlight Sentence"_s, u"Highlight Word"_s, u"No Highlight"_s};

} // namespace

QString EditorSettings::highlightName(Highlight mode)
{
    return HighlightNames[int(mode)];
}

EditorSettings::Highlight EditorSettings::highlightNamed(const QString &name)
{
    for (const Highlight mode : {Highlight::Sentence, Highlight::Word}) {
        if (highlightName(mode).compare(name, Qt::CaseInsensitive) == 0)
            return mode;
    }
    return Highlight::None;
}

void EditorSettings::setFontSize(int size)
{
    size = std::clamp(size, SmallestFontSize, LargestFontSize);
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    emit FontSizeChanged(size);
}

void EditorSettings::setSpeed(int speed)
{
    speed = std::clamp(speed, SlowestSpeed, FastestSpeed);
    if (speed == m_speed)
        return;
    m_speed = speed;
    emit SpeedChanged(speed);
}

void EditorSettings::setVoice(const QString &name)
{
    if (name == m_voice)
        return;
    m_voice = name;
    emit VoiceChanged(name);
}

void EditorSettings::setHighlightMode(Highlight mode)
{
    if (mode == m_highlight)
        return;
    m_highlight = mode;
    emit HighlightModeChanged(mode);
}

void EditorSettings::setWindowColor(const QColor &colour)
{
    if (colour == m_windowColor)
        return;
    m_windowColor = colour;
    emit WindowColorChanged(colour);
}

void EditorSettings::setBackColor(const QColor &colour)
{
    if (colour == m_backColor)
        return;
    m_backColor = colour;
    emit BackColorChanged(colour);
}

void EditorSettings::setBold(bool bold)
{
    if (bold == m_bold)
        return;
    m_bold = bold;
    emit BoldChanged(bold);
}

void EditorSettings::setFColor(const QColor &colour)
{
    if (colour == m_textColor)
        return;
    m_textColor = colour;
    emit FColorChanged(colour);
}

void EditorSettings::setLanguage(const QString &code)
{
    if (code == m_language)
        return;
    m_language = code;
    emit LanguageChanged(code);
}

void EditorSettings::setPrintFontSize(int size)
{
    // 0 stays "not chosen yet".
    if (size != 0)
        size = std::clamp(size, SmallestPrintFontSize, LargestPrintFontSize);
    if (size == m_printFontSize)
        return;
    m_printFontSize = size;
    emit PrintFontSizeChanged(size);
}

QString EditorSettings::extraFilePath() const
{
    return m_folder + u"/Merrivox.ini"_s;
}

QVariant EditorSettings::extraValue(const QString &group, const QString &key) const
{
    // A pipe or a folder in the file's place is never opened: it would block.
    const QFileInfo info(extraFilePath());
    if (!info.isFile())
        return {};
    const QSettings file(extraFilePath(), QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        return {};
    return file.value(group + u'/' + key);
}

bool EditorSettings::extraFlag(const QString &group, const QString &key, bool byDefault) const
{
    const QString text = extraValue(group, key).toString().trimmed().toLower();
    if (text == u"true" || text == u"1")
        return true;
    if (text == u"false" || text == u"0")
        return false;
    return byDefault;
}

QString EditorSettings::extraText(const QString &group, const QString &key,
                                  const QString &byDefault) const
{
    const QVariant value = extraValue(group, key);
    return value.isValid() && value.canConvert<QString>() ? value.toString() : byDefault;
}

int EditorSettings::extraNumber(const QString &group, const QString &key, int byDefault,
                                int lowest, int highest) const
{
    bool ok = false;
    const int number = extraValue(group, key).toString().trimmed().toInt(&ok);
    return ok && number >= lowest && number <= highest ? number : byDefault;
}

bool EditorSettings::setExtra(const QString &group, const QString &key, const QVariant &value)
{
    const QFileInfo info(extraFilePath());
    if (info.exists() && !info.isFile())
        return false;
    QSettings file(extraFilePath(), QSettings::IniFormat);
    file.setValue(group + u'/' + key, value);
    file.sync();
    return file.status() == QSettings::NoError;
}
