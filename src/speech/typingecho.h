// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class EditorSettings;
class TextArea;

// Speaking while the child types: the letter just typed, the word just
// finished, the sentence just ended, each switched on and off on its own.
// What is said is read from the text as it stands at that key, so a word
// mended with Backspace is heard as it now is.
namespace TypingEcho {

struct Switches
{
    bool letters = false;
    bool words = false;
    bool sentences = false;

    bool any() const { return letters || words || sentences; }
};

// The switches the settings hold (FeatureSwitches::echo…).
Switches read(const EditorSettings &settings);

struct Echo
{
    QString text;
    // Spoken by the voice's name for the character ("bee"), not as a word.
    bool character = false;

    bool operator==(const Echo &) const = default;
};

// What to say for text just typed at a 0-based offset of the text area; one
// echo for a key, a sentence before a word before a letter; nothing for a
// space or a line break that ends nothing.
std::optional<Echo> forTyped(const TextArea &memo, qint64 offset, const QString &typed,
                             const Switches &on);

} // namespace TypingEcho
