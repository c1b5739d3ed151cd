// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

// The seven spelling languages: the code the preferences and Language hold,
// the caption of the language's menu item, and the dictionary file in "Dict".
struct SpellingLanguage
{
    QString code;
    // In English; the menu shows it translated (caption()).
    const char *caption;
    QString dictionaryFile;
};

namespace SpellingLanguages {

const std::array<SpellingLanguage, 7> &all();

// The language whose code matches (letter case disregarded); US English for
// any other code.
qsizetype markedIndex(QStringView code);

// The caption of item `index`, with " +" when it is the marked one.
QString caption(qsizetype index, QStringView markedCode);

// The language a spell check uses for the code (letter case disregarded);
// nothing for a code that names none of the seven.
const SpellingLanguage *forCode(QStringView code);

} // namespace SpellingLanguages
