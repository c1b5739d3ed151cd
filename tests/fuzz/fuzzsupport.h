// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the fuzz targets share: a property that fails ends the run as a crash
// would, so that libFuzzer keeps the input; the encodings the dictionary
// builder accepts; a folder for the files a target makes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TextEncoding;

namespace Fuzz {

[[noreturn]] void fail(const char *condition, const char *file, int line, const QString &detail);

// The text as code points, for a failure message that shows what was there.
QString shown(QStringView text);
QString shown(QByteArrayView bytes);

// Every encoding `merrivox-dict build --encoding` accepts: our own and every
// converter of the platform that DictionaryBuilder::canUse lets through, each once.
const std::vector<std::shared_ptr<const TextEncoding>> &builderEncodings();

// A folder of this run for the files the target makes; removed at exit.
QString scratchFolder();

// The hand-made word list beside the targets (UTF-8, one word per line).
QByteArray wordList();

// The input from that byte on: raw UTF-16 (two bytes a unit, so lone
// surrogates and every other unit can come) or UTF-8.
QString text(QByteArrayView bytes, bool utf16);

} // namespace Fuzz

#define FUZZ_CHECK(condition, detail)                                                              \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::Fuzz::fail(#condition, __FILE__, __LINE__, (detail));                                \
    } while (false)
