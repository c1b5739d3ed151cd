// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/readingaids.h"

#include "settings/editorsettings.h"
#include "settings/switches.h"

using namespace Qt::StringLiterals;

namespace ReadingAids {

Steps steps(Spacing spacing)
{
    // Extra wide is what dyslexic children read faster with (Zorzi et al.,
    // PNAS 2012): letters 2.5 pt further apart at 14 pt, about a third of
    // an average letter's advance, words and lines apart in proportion;
    // wide is half of that.
    switch (spacing) {
    case Spacing::Normal:
        break;
    case Spacing::Wide:
        return {118, 0.25, 1.5};
    case Spacing::ExtraWide:
        return {136, 0.5, 2.0};
    }
    return {100, 0.0, 1.0};
}

QFont spaced(QFont font, Spacing spacing, qreal pixelsPerEm)
{
    const Steps s = steps(spacing);
    font.setLetterSpacing(QFont::PercentageSpacing, s.letterPercent);
    font.setWordSpacing(s.wordEms * pixelsPerEm);
    return font;
}

Spacing spacing(const EditorSettings &settings)
{
    return Spacing(settings.switches().spacing.value());
}

} // namespace ReadingAids
