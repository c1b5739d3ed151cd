// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The longest text the editor takes, in characters (a line break is one).
// Open, paste and drop all stop there, so every file the editor saves opens
// again. The text area stays quick to open and to type in well past it
// (bench_documents measures both).
namespace TextLimit {

constexpr qint64 LongestText = 10 * 1000 * 1000;

// The most bytes a saved text of that length takes: three per character in
// UTF-8 (a line break takes two at most), a byte-order mark and the line
// ending added at the end.
constexpr qint64 LongestFile = 3 * LongestText + 5;

// Whether a text of this length fits, not counting the line break the file
// ends with (saving adds one to a text that lacks it).
constexpr bool fits(qint64 length, bool endsWithLineBreak)
{
    return length - (endsWithLineBreak ? 1 : 0) <= LongestText;
}

} // namespace TextLimit
