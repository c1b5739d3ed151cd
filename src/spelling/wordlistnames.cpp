// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/wordlistnames.h"

#include "core/textencoding.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WordListNames {

QString lengthClass(qsizetype length)
{
    if (length >= 15)
        return u"letters_15plus"_s;
    return u"letters_"_s + QString::number(length);
}

// Anything below "a" falls in the first range too, including the 0 used for an empty word and the
// negative code of a character the encoding cannot hold. 102 ("f") gives 1 and 112 ("p") gives 2.
int rangeIndex(int code)
{
    if (code <= 101) // "e"
        return 0;
    if (code <= 111) // "o"
        return 1;
    return 2;
}

QString rangeOf(int code)
{
    static const QString ranges[] = {u"_a_e"_s, u"_f_o"_s, u"_p_z"_s};
    return ranges[rangeIndex(code)];
}

QString startList(const QString &lengthClass, QStringView loweredWord, const TextEncoding &encoding)
{
    // front() needs a character, so an empty word takes code 0 and lands in "_a_e".
    const int code = loweredWord.isEmpty() ? 0 : encoding.code(loweredWord.front());
    return lengthClass % rangeOf(code) % u"_start"_s;
}

QString endList(const QString &lengthClass, QStringView loweredWord, const TextEncoding &encoding)
{
    const int code = loweredWord.isEmpty() ? 0 : encoding.code(loweredWord.back());
    return lengthClass % rangeOf(code) % u"_end"_s;
}

QString startList(QStringView loweredWord, const TextEncoding &encoding)
{
    return startList(lengthClass(loweredWord.size()), loweredWord, encoding);
}

QString endList(QStringView loweredWord, const TextEncoding &encoding)
{
    return endList(lengthClass(loweredWord.size()), loweredWord, encoding);
}

const QStringList &all()
{
    static const QStringList names = [] {
        QStringList names;
        // index() computes positions from this nesting of length, range, then start before end;
        // change both together.
        for (int length = 2; length <= 15; ++length) {
            const QString prefix = lengthClass(length);
            for (const QString &range : {u"_a_e"_s, u"_f_o"_s, u"_p_z"_s}) {
                names.append(prefix % range % u"_start"_s);
                names.append(prefix % range % u"_end"_s);
            }
        }
        return names;
    }();
    return names;
}

qsizetype index(qsizetype length, int code, bool end)
{
    // Lengths below 2 share the first class and those above 15 the last, so the result stays
    // within 0 to 83. Length 5 with code 104 ("h") at the end gives 3 * 6 + 1 * 2 + 1 = 21, the
    // place of "letters_5_f_o_end".
    const qsizetype lengthClass = std::clamp<qsizetype>(length, 2, 15) - 2;
    return lengthClass * 6 + rangeIndex(code) * 2 + (end ? 1 : 0);
}

} // namespace WordListNames
