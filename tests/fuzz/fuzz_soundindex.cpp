// SPDX-License-Identifier: GPL-3.0-or-later
// The sound index reader: any file is refused with a reason or read whole,
// and what is read answers lookups without harm.
//
// Input: the file.

#include "fuzzsupport.h"
#include "spelling/soundindex.h"
#include "spelling/soundkey.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    QString damage;
    const auto index = SoundIndex::read(file, &damage);
    FUZZ_CHECK(bool(index) == damage.isEmpty(), Fuzz::shown(file));
    if (!index)
        return 0;
    FUZZ_CHECK(index->size() <= SoundIndex::maxEntries, Fuzz::shown(file));
    for (const QByteArray key : {QByteArray("bato"), QByteArray("naIt"), QByteArray("a")}) {
        for (const SoundIndex::Found &found : index->near(key))
            FUZZ_CHECK(!found.word.isEmpty(), Fuzz::shown(file));
    }
    return 0;
}
