// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's languages: the one its words are in, and the voice that
// follows the spelling language.

#include "mainwindow/windowmain.h"

#include "documents/preferences.h"
#include "platform/dialogs.h"
#include "platform/listbox.h"
#include "presentation/interfacelanguage.h"

#include <QAction>
#include <QListWidget>

// Stores the interface language and whether the voice follows the spelling language, and shows
// both as ticks in the menus. A handler writes the setting first and then calls
// showLanguageChoices, which reads the language back from the settings. followSpellingLanguage
// turns the spelling language into a row of the voice list; startInInterfaceLanguage uses the same
// steps to set up a first start.
void WindowMain::showLanguageChoices()
{
    const QString chosen = InterfaceLanguage::chosenCode(settings);
    if (QAction *same = menuItem(u"MenuInterfaceSame"))
        same->setChecked(chosen.isEmpty());
    for (const InterfaceLanguage::Language &language : InterfaceLanguage::all()) {
        if (QAction *item = menuItem(QString::fromLatin1(language.menuItem)))
            item->setChecked(chosen == QLatin1StringView(language.code));
    }
    if (QAction *follows = menuItem(u"MenuVoiceFollowsSpelling"))
        follows->setChecked(m_voiceFollowsSpelling);
}

void WindowMain::MenuInterfaceLanguage_Action(const QString &code)
{
    const InterfaceLanguage::Language &before = InterfaceLanguage::inEffect(settings);
    InterfaceLanguage::setChosenCode(settings, code);
    showLanguageChoices();
    const InterfaceLanguage::Language &after = InterfaceLanguage::inEffect(settings);
    // Compared by address, as entries of one list. Naming outright the language the computer
    // already uses stores the new code but changes nothing in effect, so no message appears.
    if (&after == &before)
        return;
    // Said in the language chosen, which is the one the reader can read.
    m_services.dialogs.messageBox(
        this, InterfaceLanguage::translate(
                  after, InterfaceLanguage::translationsFolder(m_services.programFolder),
                  "WindowMain",
                  QT_TR_NOOP("Merrivox will be in this language the next time it starts.")));
}

void WindowMain::MenuVoiceFollowsSpelling_Action(bool on)
{
    m_voiceFollowsSpelling = on;
    InterfaceLanguage::setVoiceFollowsSpelling(settings, on);
    showLanguageChoices();
    if (on)
        followSpellingLanguage();
}

void WindowMain::followSpellingLanguage()
{
    const InterfaceLanguage::Language *language =
        InterfaceLanguage::forSpellingCode(settings.Language());
    if (!language)
        return;
    // Without the empty first voice, an index in this list is also a row of the list box.
    const QList<SpeechVoice> rows = Voices.mid(1);
    const int row = InterfaceLanguage::voiceRowFor(rows, ListBox::ListIndex(*ListboxVoices),
                                                   *language);
    // A negative row means there is no voice to select, and the present one stays.
    if (row >= 0 && row != ListBox::ListIndex(*ListboxVoices))
        ListboxVoices->setCurrentRow(row);
}

void WindowMain::startInInterfaceLanguage()
{
    // A new user's voice follows the spelling language until they say not.
    m_voiceFollowsSpelling = true;
    InterfaceLanguage::setVoiceFollowsSpelling(settings, true);
    showLanguageChoices();
    const InterfaceLanguage::Language &language = InterfaceLanguage::inEffect(settings);
    if (&language == &InterfaceLanguage::usEnglish())
        return;
    // The language must be set before followSpellingLanguage runs, because that reads it from the
    // settings.
    settings.setLanguage(QString::fromLatin1(language.spellingCode));
    MarkSpellingLanguage();
    followSpellingLanguage();
    // This writes nothing while StartingUp is true, so the choices reach the file from here only
    // once that flag is cleared.
    SavePrefs();
}
