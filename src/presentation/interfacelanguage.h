// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/speechvoice.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class EditorSettings;
struct SpellingLanguage;
class QTranslator;

// The languages the program's own words come in, which one is in use, and
// loading its translations. The choice lives in Merrivox.ini's [Interface]
// group; without one the desktop's language is used when it is among these.
namespace InterfaceLanguage {

struct Language
{
    // The translation's name: merrivox_<code>.qm; "en_US" has none, its
    // words are the program's own.
    const char *code;
    // Its item in the Interface Language menu: the language's name in that
    // language, as a parent looks for it, with an access key that is the
    // same in every language; and the item's name.
    const char *caption;
    const char *menuItem;
};

const std::array<Language, 7> &all();
const Language &usEnglish();

// The language of that code ("fr", "en_GB"); null for none of the seven.
const Language *forCode(QStringView code);

// The language a locale name ("fr_FR.UTF-8", "en_GB", "de") is in; null for
// one that is none of the seven. C and POSIX are US English.
const Language *forLocaleName(QStringView name);
// The language the desktop asks for, read as gettext does: LANGUAGE's list
// (unless the locale is C), then LC_ALL, LC_MESSAGES and LANG. Null when
// none of them names one of the seven.
const Language *desktop();

// The language whose spelling code this is (letter case disregarded); null
// for none.
const Language *forSpellingCode(QStringView code);
// The spelling language of the same language, which gives the code the
// preferences file holds and the voices that speak it; null for none.
const SpellingLanguage *spelling(const Language &language);

// The row of the voice to speak the language with: `current` when that
// voice speaks it already, else the first voice of the language's own
// variant, else the first voice that speaks it, else -1. English is spoken
// by a voice of its country ("en-gb" for British English); the other
// languages by any of their variants.
int voiceRowFor(const QList<SpeechVoice> &voices, int current, const Language &language);

// The code chosen (FeatureSwitches::interfaceLanguage); empty for "the same
// as the computer", which is also what a damaged or unknown value reads as.
QString chosenCode(const EditorSettings &settings);
// The chosen language, else the desktop's, else US English.
const Language &inEffect(const EditorSettings &settings);

// Where the translations are, under the program's folder.
QString translationsFolder(const QString &programFolder);
// Loads the program's translation into the language's own; false when it
// is not there (US English never has one).
bool loadTranslation(QTranslator &translator, const Language &language,
                     const QString &translationsFolder);
// Makes the program speak the language from now on: its own translation
// from translationsFolder and Qt's for Qt's dialogs, replacing the ones
// loaded before. Windows built afterwards are in that language.
void install(const Language &language, const QString &translationsFolder);
// A text of the program in a language other than the one installed, for
// telling of a change in the language it is about; the English text when
// there is no translation.
QString translate(const Language &language, const QString &translationsFolder,
                  const char *context, const char *text);

} // namespace InterfaceLanguage
