// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The document keeps a paragraph for every line, and a paragraph is dear:
// two million short lines (a word list) took eight seconds and 300 MB to go
// in. In a text of that many lines, runs of short lines share a paragraph,
// held apart by line separators; they look the same, and the text area's
// Text() gives the same one line break for both.
namespace ShortLines {

// The text as the document takes it, its line breaks already one CR each:
// unchanged below ten thousand lines, else each paragraph takes lines until
// it holds a thousand characters.
QString packed(QString text);

} // namespace ShortLines
