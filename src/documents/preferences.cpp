#include "documents/preferences.h"

#include "documents/prefsformat.h"
#include "platform/backcolor.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "platform/textarea.h"
#include "settings/editorsettings.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSaveFile>
#include <QSlider>

using namespace Qt::StringLiterals;

namespace {

const QString FileName = u"Merrivox.prf"_s;
const QStringList HighlightModes = {u"Highlight Sentence"_s, u"Highlight Word"_s, u"No Highlight"_s};

// The colour of a line, or that line's default when it holds none: never an
// unreadable black on black.
QColor colourOf(const QStringList &lines, int line)
{
    const auto rgb = PrefsFormat::colour(lines.value(line));
    return QColor::fromRgb(QRgb(rgb.value_or(*PrefsFormat::colour(PrefsFormat::defaults()[line]))));
}

bool isRegularOrMissing(const QString &path)
{
    const QFileInfo info(path);
    return !info.exists() || info.isFile();
}

bool writeFile(const QString &path, const QStringList &lines)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(PrefsFormat::file(lines)) >= 0
           && file.commit();
}

} // namespace

Preferences::Preferences(Window window)
    : m_window(std::move(window))
{}

QString Preferences::filePath() const
{
    return m_window.settings.folder() + u'/' + FileName;
}

void Preferences::LoadPrefs()
{
    // A folder that cannot be made leaves the program on the defaults, in memory.
    QDir().mkpath(m_window.settings.folder());
    // A pipe or a device there would block the start for ever, and a folder
    // holds no settings: the defaults, and nothing written.
    if (!isRegularOrMissing(filePath())) {
        applyDefaults();
        m_window.window.update();
        return;
    }
    QFile file(filePath());
    if (!file.exists()) {
        writeFile(filePath(), PrefsFormat::defaults());
        applyDefaults();
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        applyDefaults();
        return;
    }
    apply(PrefsFormat::lines(file.read(4096)));
    m_window.window.update();
}

void Preferences::apply(const QStringList &lines)
{
    Window &w = m_window;

    applySizeAndSpeed(PrefsFormat::leadingNumber(lines[0]), PrefsFormat::leadingNumber(lines[1]));

    selectVoice(lines[2]);

    w.showBold(PrefsFormat::isTrue(lines[3]));

    BackColor::set(w.content, colourOf(lines, 4));
    w.EditFieldMemo.setTextColor(colourOf(lines, 5));
    w.settings.setFColor(w.EditFieldMemo.TextColor());
    w.EditFieldMemo.setBackColor(colourOf(lines, 6));

    w.settings.setLanguage(lines[7]);
    w.markSpellingLanguage();

    qsizetype mode = 0;
    while (mode < HighlightModes.size() - 1
           && HighlightModes[mode].compare(lines[8], Qt::CaseInsensitive) != 0)
        ++mode;
    w.ListboxHighlightText.setCurrentRow(int(mode));
}

void Preferences::applyDefaults()
{
    Window &w = m_window;
    const QStringList defaults = PrefsFormat::defaults();
    applySizeAndSpeed(PrefsFormat::leadingNumber(defaults[0]), PrefsFormat::leadingNumber(defaults[1]));
    w.CheckBoxBold.setChecked(false);
    w.settings.setBold(false);
    w.settings.setLanguage(u"US"_s);
    BackColor::set(w.content, colourOf(defaults, 4));
    w.EditFieldMemo.setTextColor(colourOf(defaults, 5));
    w.EditFieldMemo.setBackColor(colourOf(defaults, 6));
    selectVoice(u"Sam"_s);
    w.markSpellingLanguage();
    // The file just written says "No Highlight"; the next save writes the row shown.
    w.ListboxHighlightText.setCurrentRow(0);
}

// The sliders keep to their ranges; the text size and captions follow what
// they took.
void Preferences::applySizeAndSpeed(int fontSize, int speed)
{
    Window &w = m_window;
    w.SliderFontSize.setValue(fontSize);
    w.EditFieldMemo.setTextSize(w.SliderFontSize.value());
    w.StaticTextFontSize.setText(QString::number(w.SliderFontSize.value()));
    w.SliderTalkSpeed.setValue(speed);
    w.StaticTextSpeekingSpeedNumber.setText(QString::number(w.SliderTalkSpeed.value()));
}

void Preferences::selectVoice(const QString &name)
{
    QListWidget &voices = m_window.ListboxVoices;
    int chosen = 0;
    for (int row = 0; row < voices.count(); ++row) {
        if (voices.item(row)->text().compare(name, Qt::CaseInsensitive) == 0)
            chosen = row;
    }
    if (voices.count() > 0)
        voices.setCurrentRow(chosen);
}

void Preferences::SavePrefs()
{
    const Window &w = m_window;
    const QStringList lines = {
        QString::number(w.SliderFontSize.value()),
        QString::number(w.SliderTalkSpeed.value()),
        ListBox::Text(w.ListboxVoices),
        w.CheckBoxBold.isChecked() ? u"True"_s : u"False"_s,
        PrefsFormat::colourLiteral(BackColor::of(w.content).rgb()),
        PrefsFormat::colourLiteral(w.EditFieldMemo.TextColor().rgb()),
        PrefsFormat::colourLiteral(w.EditFieldMemo.BackColor().rgb()),
        w.settings.Language(),
        ListBox::Text(w.ListboxHighlightText),
    };
    // Something that is not a file is left alone, without a word.
    if (!isRegularOrMissing(filePath()))
        return;
    // A file that has gone is not made again: the folder may be gone with it.
    const bool saved = QFile::exists(filePath()) && writeFile(filePath(), lines);
    if (!saved && !m_failureShown) {
        m_failureShown = true;
        w.dialogs.messageBox(&w.window, u"Unable To Save Preferences"_s);
    }
}
