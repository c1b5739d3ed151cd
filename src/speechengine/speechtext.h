// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Preparing the program's text for espeak-ng.
namespace SpeechText {

// Any text the user can type or open becomes something espeak-ng reads
// safely: control characters, NUL and broken surrogates turn into spaces, the
// text area's CR line breaks into newlines.
QString sanitized(const QString &text);

// True when the piece ends a sentence: its last character other than spaces
// and tabs is . ! ? or a line break. Only then does espeak-ng add its pause at
// the end, so that reading word by word flows.
bool endsSentence(const QString &text);

// Characters as espeak-ng counts them (code points).
qint64 characterCount(const QString &text);

} // namespace SpeechText
