#pragma once

#include <QString>

#include <array>

// The seven spelling languages: the code the preferences and Language hold,
// and the caption of the language's menu item.
struct SpellingLanguage
{
    QString code;
    QString caption;
};

namespace SpellingLanguages {

const std::array<SpellingLanguage, 7> &all();

// The language whose code matches (letter case disregarded); US English for
// any other code.
qsizetype markedIndex(QStringView code);

// The caption of item `index`, with " +" when it is the marked one.
QString caption(qsizetype index, QStringView markedCode);

} // namespace SpellingLanguages
