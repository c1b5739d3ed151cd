// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// espeak-ng's own rendering of a text and where each word begins in it, as
// its word events tell. This program, started again with --render, works it
// out, since espeak-ng is one per process and ours is in use.

#include <QString>
#include <QtGlobal>
#include <map>
#include <vector>

namespace ReadingBench {

struct Rendering
{
    std::vector<qint16> samples;
    std::map<qint64, qint64> wordStarts; // text offset -> sample
};

// The child's side: renders the text on stdin with the voice into the file
// at path, and prints "offset sample" for each word start.
int renderWithWordStarts(const char *voice, const char *path);

// The parent's side: the rendering, empty when the child failed.
Rendering render(const QString &text, const QString &folder);

} // namespace ReadingBench
