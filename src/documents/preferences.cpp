// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/preferences.h"

#include "documents/prefsformat.h"
#include "platform/dialogs.h"
#include "settings/editorsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

const QString FileName = u"Merrivox.prf"_s;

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
        // The highlight the window shows, so that the next start shows it too.
        QStringList lines = PrefsFormat::defaults();
        lines[8] = EditorSettings::highlightName(EditorSettings::Highlight::Sentence);
        m_madeAtThisStart = writeFile(filePath(), lines);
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
    EditorSettings &s = w.settings;
    s.setFontSize(PrefsFormat::leadingNumber(lines[0]));
    s.setSpeed(PrefsFormat::leadingNumber(lines[1]));
    s.setVoice(lines[2]);
    s.setBold(PrefsFormat::isTrue(lines[3]));
    s.setWindowColor(colourOf(lines, 4));
    s.setFColor(colourOf(lines, 5));
    s.setBackColor(colourOf(lines, 6));
    s.setLanguage(lines[7]);
    s.setHighlightMode(EditorSettings::highlightNamed(lines[8]));
    w.showSettings();
    w.showBold(s.Bold());
    w.markSpellingLanguage();
}

void Preferences::applyDefaults()
{
    // The Bold menu item and the text colour keep what they had.
    Window &w = m_window;
    EditorSettings &s = w.settings;
    const QStringList defaults = PrefsFormat::defaults();
    s.setFontSize(PrefsFormat::leadingNumber(defaults[0]));
    s.setSpeed(PrefsFormat::leadingNumber(defaults[1]));
    s.setVoice(u"Sam"_s);
    s.setBold(false);
    s.setWindowColor(colourOf(defaults, 4));
    s.setBackColor(colourOf(defaults, 6));
    s.setLanguage(u"US"_s);
    s.setHighlightMode(EditorSettings::Highlight::Sentence);
    w.showSettings();
    w.markSpellingLanguage();
}

void Preferences::SavePrefs()
{
    const Window &w = m_window;
    const EditorSettings &s = w.settings;
    const QStringList lines = {
        QString::number(s.FontSize()),
        QString::number(s.Speed()),
        s.Voice(),
        s.Bold() ? u"True"_s : u"False"_s,
        PrefsFormat::colourLiteral(s.WindowColor().rgb()),
        PrefsFormat::colourLiteral(s.FColor().rgb()),
        PrefsFormat::colourLiteral(s.BackColor().rgb()),
        s.Language(),
        EditorSettings::highlightName(s.HighlightMode()),
    };
    // Something that is not a file is left alone, without a word.
    if (!isRegularOrMissing(filePath()))
        return;
    // A file that has gone is not made again: the folder may be gone with it.
    const bool saved = QFile::exists(filePath()) && writeFile(filePath(), lines);
    if (!saved && !m_failureShown) {
        m_failureShown = true;
        w.dialogs.messageBox(&w.window, QCoreApplication::translate("Preferences", "Unable To Save Preferences"));
    }
}
