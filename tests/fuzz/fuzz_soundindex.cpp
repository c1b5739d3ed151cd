// SPDX-License-Identifier: GPL-3.0-or-later
// The sound index reader: any file is refused with a reason or read, and
// what is read answers lookups without harm. Read whole, its lookups are
// those of the same file checked as used.
//
// Input: the file.

#include "fuzzsupport.h"
#include "spelling/soundindex.h"
#include "spelling/soundkey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    QString damage;
    const auto whole = SoundIndex::read(file, &damage);
    FUZZ_CHECK(bool(whole) == damage.isEmpty(), Fuzz::shown(file));
    damage.clear();
    const auto asUsed = SoundIndex::read(file, &damage, SoundIndex::Checked::AsUsed);
    FUZZ_CHECK(bool(asUsed) == damage.isEmpty(), Fuzz::shown(file));
    FUZZ_CHECK(asUsed || !whole, Fuzz::shown(file));
    if (!asUsed)
        return 0;
    FUZZ_CHECK(asUsed->size() <= SoundIndex::maxEntries, Fuzz::shown(file));
    for (const QByteArray &key : {QByteArray("bato"), QByteArray("naIt"), QByteArray("a")}) {
        const auto found = asUsed->near(key);
        for (const SoundIndex::Found &one : found)
            FUZZ_CHECK(!one.word.isEmpty(), Fuzz::shown(file));
        if (whole) {
            const auto wholeFound = whole->near(key);
            FUZZ_CHECK(found.size() == wholeFound.size() && asUsed->damage().isEmpty(),
                       Fuzz::shown(file));
        }
    }
    return 0;
}
