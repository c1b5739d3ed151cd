// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/magicspeller.h"

#include <QString>
#include <QStringView>

// The word test as the spell check runs it over a document: the number of
// words it calls misspelled.
inline int checkText(MagicSpeller &speller, const QString &text)
{
    int wrong = 0;
    const QString stripped = speller.stripNonWordChars(text);
    for (const QStringView word : QStringView(stripped).split(u' ')) {
        if (speller.wordSpelledWrong(word.toString(), false))
            ++wrong;
    }
    return wrong;
}
