// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/readingaids.h"

#include "settings/editorsettings.h"

using namespace Qt::StringLiterals;

namespace ReadingAids {

namespace {

const QString Group = u"ReadingAids"_s;
const QString SpacingKey = u"Spacing"_s;
const QString LineFocusKey = u"LineFocus"_s;

struct Named
{
    Spacing spacing;
    const char16_t *name;
};
constexpr Named SpacingNames[] = {
    {Spacing::Normal, u"Normal"},
    {Spacing::Wide, u"Wide"},
    {Spacing::ExtraWide, u"ExtraWide"},
};

} // namespace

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
    const QString name = settings.extraText(Group, SpacingKey, QString()).trimmed();
    for (const Named &named : SpacingNames) {
        if (name.compare(QStringView(named.name), Qt::CaseInsensitive) == 0)
            return named.spacing;
    }
    return Spacing::Normal;
}

int lineFocus(const EditorSettings &settings)
{
    const int lines = settings.extraNumber(Group, LineFocusKey, 0, 0, 5);
    return lines % 2 == 1 ? lines : 0;
}

bool setSpacing(EditorSettings &settings, Spacing spacing)
{
    for (const Named &named : SpacingNames) {
        if (named.spacing == spacing)
            return settings.setExtra(Group, SpacingKey, QString::fromUtf16(named.name));
    }
    return false;
}

bool setLineFocus(EditorSettings &settings, int lines)
{
    return settings.setExtra(Group, LineFocusKey, lines);
}

} // namespace ReadingAids
