// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The upper halves (codes 128 to 255) of the one-byte encodings we know
// ourselves; the lower halves are ASCII. 0xFFFD marks a code with no character.
namespace EncodingTables {
using UpperHalf = std::array<char16_t, 128>;

extern const UpperHalf macRoman;
extern const UpperHalf windows1252;
extern const UpperHalf latin1;
extern const UpperHalf latin9;
extern const UpperHalf ascii;
} // namespace EncodingTables
