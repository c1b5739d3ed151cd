// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// How a word sounds, as a key two spellings share when a voice of the
// language says them alike: «bato» and «bateau», «fone» and «phone». The
// phonemes come from the voice engine; a key is their letters without the
// marks of stress, length and breaks, so accents and doubled letters, which
// the voice does not say, leave no trace in it.
namespace SoundKey {

// What the voice is given to say for a word: the word itself, but for the
// few spellings a voice would read letter by letter (German «Schpiel» for
// «Spiel», which children write as they hear it).
QString spoken(const QString &word, QStringView language);

// The key of the voice engine's phonemes: printable ASCII, no marks; empty
// for phonemes that hold nothing else.
QByteArray fromPhonemes(QStringView phonemes);
// The same with the sounds that children of the language say alike made
// one: Spanish «c», «z» and «s», and «ll» and «y», for most Spanish speakers.
QByteArray fromPhonemes(QStringView phonemes, QStringView language);

// Whether two keys are the same or one edit apart: one letter more, less or
// other, or two neighbours swapped.
bool near(QByteArrayView a, QByteArrayView b);

// Whether a letter of a key is one of the voice engine's vowels.
bool isVowel(char c);
// The key without its vowels: what two words share that sound alike but
// for them.
QByteArray consonants(QByteArrayView key);

// The longest key kept; a longer one is no word's.
constexpr qsizetype maxLength = 48;

} // namespace SoundKey
