// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's spell-check commands and the spelling-language menu.

#include "mainwindow/windowmain.h"

#include "speech/readaloud.h"
#include "spellcheck/spellchecking.h"
#include "spelling/spellinglanguages.h"

#include <QAction>

using namespace Qt::StringLiterals;

void WindowMain::SpellCheck()
{
    // The check selects words in the text and may change it: a read going on
    // would fight it for the selection.
    if (w)
        StopReading();
    LoadSpellingDict();
}

void WindowMain::LoadSpellingDict()
{
    m_spelling->LoadSpellingDict();
}

bool WindowMain::MenuSpellCheck_Action()
{
    SpellCheck();
    return true;
}

void WindowMain::chooseSpellingLanguage(const QString &code)
{
    m_spelling->chooseLanguage(code);
    if (voiceFollowsSpelling())
        followSpellingLanguage();
}

void WindowMain::MarkSpellingLanguage()
{
    for (qsizetype i = 0; i < spellingLanguageItems.size(); ++i)
        spellingLanguageItems[i]->setText(SpellingLanguages::caption(i, settings.Language()));
}

// The menu's items choose through the table; these are the same choices by
// the names the handlers have always had, each the code of its row.
// clang-format off
bool WindowMain::MenuSpellingBr_Action()        { chooseSpellingLanguage(u"Br"_s);        return true; }
bool WindowMain::MenuSpellingUS_Action()        { chooseSpellingLanguage(u"US"_s);        return true; }
bool WindowMain::MenuSpellingFrench_Action()    { chooseSpellingLanguage(u"French"_s);    return true; }
bool WindowMain::MenuSpellingGerman_Action()    { chooseSpellingLanguage(u"German"_s);    return true; }
bool WindowMain::MenuSpellingIcelandic_Action() { chooseSpellingLanguage(u"Icelandic"_s); return true; }
bool WindowMain::MenuSpellingItalian_Action()   { chooseSpellingLanguage(u"Italian"_s);   return true; }
bool WindowMain::MenuSpellingSpanish_Action()   { chooseSpellingLanguage(u"Spanish"_s);   return true; }
// clang-format on
