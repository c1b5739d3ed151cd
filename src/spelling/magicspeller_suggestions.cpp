// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textencoding.h"
#include "spelling/dictionarylists.h"
#include "spelling/magicspeller.h"
#include "spelling/soundindex.h"
#include "spelling/soundkey.h"
#include "spelling/userdictionary.h"
#include "spelling/wordlistnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <optional>
#include <unordered_map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString userWords = u"userWords"_s;
// Below any score by letters.
constexpr qint64 SameSound = 1'000'000;

} // namespace

namespace {

constexpr QChar Curly = u'\u2019';

// Whether two candidates are shown as one word: the same text or, with
// words that sound alike, a word the dictionary keeps with both apostrophes
// («ti's», «ti’s»).
bool shownAlike(const QString &a, const QString &b, bool soundAlike)
{
    if (a == b)
        return true;
    if (!soundAlike || a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const bool apostrophes = (a[i] == u'\'' || a[i] == Curly) && (b[i] == u'\'' || b[i] == Curly);
        if (a[i] != b[i] && !apostrophes)
            return false;
    }
    return true;
}

// The candidate as shown: with the word's capital when the word has one.
QString shownCandidate(QStringView line, bool capitalise, const TextEncoding &encoding)
{
    QString candidate = line.toString();
    if (capitalise) {
        const char32_t upper = QChar::toUpper(char32_t(candidate.front().unicode()));
        if (upper <= 0xFFFF && encoding.canHold(QChar(char16_t(upper))))
            candidate.front() = QChar(char16_t(upper));
    }
    return candidate;
}

// What two words share at their starts and ends costs no edit, with or
// without swaps, so only the parts between are compared: a candidate shares
// its first or last letters with the word by the way it was found.
void trimShared(QStringView &a, QStringView &b)
{
    const qsizetype shorter = std::min(a.size(), b.size());
    qsizetype start = 0;
    while (start < shorter && a[start] == b[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
        ++end;
    a = a.sliced(start, a.size() - start - end);
    b = b.sliced(start, b.size() - start - end);
}

// The distance when the table is not needed: one word empty once what they
// share is left out, or lengths further apart than limit; else the words
// are left with only their parts that differ.
std::optional<qint64> distanceWithoutTable(QStringView &a, QStringView &b, qint64 limit)
{
    if (std::abs(a.size() - b.size()) > limit)
        return limit + 1;
    trimShared(a, b);
    if (a.isEmpty())
        return b.size();
    if (b.isEmpty())
        return a.size();
    return std::nullopt;
}

// The edit distance when it is at most limit; otherwise some value above it.
// Stops as soon as every way through the table costs more than limit.
qint64 editDistanceWithin(QStringView a, QStringView b, qint64 limit, std::vector<qint64> &row)
{
    if (const auto plain = distanceWithoutTable(a, b, limit))
        return *plain;
    row.resize(size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), qint64(0));
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qint64 diagonal = row[0];
        row[0] = i;
        qint64 best = row[0];
        const QChar ca = a[i - 1];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qint64 above = row[size_t(j)];
            const qint64 substitution = diagonal + (ca == b[j - 1] ? 0 : 1);
            row[size_t(j)] = std::min({above + 1, row[size_t(j) - 1] + 1, substitution});
            best = std::min(best, row[size_t(j)]);
            diagonal = above;
        }
        if (best > limit)
            return limit + 1;
    }
    return row[size_t(b.size())];
}

// The same with two neighbours swapped counted as one edit («teh», «the»).
qint64 swapDistanceWithin(QStringView a, QStringView b, qint64 limit, std::vector<qint64> &rows)
{
    if (const auto plain = distanceWithoutTable(a, b, limit))
        return *plain;
    const size_t width = size_t(b.size()) + 1;
    // Every cell is written before it is read.
    rows.resize(3 * width);
    // Rows i - 2, i - 1 and i of the table, in turn.
    auto row = [&](qsizetype i) {
        return rows.data() + size_t(i % 3) * width;
    };
    std::iota(row(0), row(0) + width, qint64(0));
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qint64 *here = row(i);
        const qint64 *above = row(i - 1);
        const qint64 *twoAbove = i > 1 ? row(i - 2) : nullptr;
        here[0] = i;
        qint64 best = here[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            qint64 d = std::min(
                {above[j] + 1, here[j - 1] + 1, above[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, twoAbove[j - 2] + 1);
            here[j] = d;
            best = std::min(best, d);
        }
        // A swap reaches back two rows at one more than the best there,
        // which is at least the limit when this row's best is past it.
        if (best > limit)
            return limit + 1;
    }
    return row(a.size())[b.size()];
}

qint64 swapDistance(QStringView a, QStringView b)
{
    std::vector<qint64> rows;
    return swapDistanceWithin(a, b, std::numeric_limits<qint64>::max() - 1, rows);
}

// The word with two neighbouring letters swapped, and swapped again.
std::vector<QString> swappedNeighbours(const QString &word)
{
    std::vector<QString> once;
    for (qsizetype i = 0; i + 1 < word.size(); ++i) {
        if (word[i] == word[i + 1])
            continue;
        QString swapped = word;
        std::swap(swapped[i], swapped[i + 1]);
        once.push_back(std::move(swapped));
    }
    std::vector<QString> all = once;
    for (const QString &first : once) {
        for (qsizetype i = 0; i + 1 < first.size(); ++i) {
            if (first[i] == first[i + 1])
                continue;
            QString swapped = first;
            std::swap(swapped[i], swapped[i + 1]);
            if (swapped != word)
                all.push_back(std::move(swapped));
        }
    }
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// Whether the one edit between two near keys is a small one: a vowel for
// another vowel («caffe», «caffè»), or a sound said once or twice («cità»,
// «città»), which children hear least.
bool smallEdit(QByteArrayView a, QByteArrayView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    qsizetype i = 0;
    while (i < a.size() && a[i] == b[i])
        ++i;
    if (a.size() == b.size())
        return i < a.size() && SoundKey::isVowel(a[i]) && SoundKey::isVowel(b[i])
               && a.sliced(i + 1) == b.sliced(i + 1);
    // b has one more at i: a doubled letter?
    return (i > 0 && b[i] == b[i - 1]) || (i + 1 < b.size() && b[i] == b[i + 1]);
}

// The best candidates by score; of equal scores the one found first.
class BestCandidates
{
public:
    explicit BestCandidates(size_t capacity)
        : m_capacity(capacity)
    {}

    // A candidate scoring more than this cannot get in.
    qint64 limit() const
    {
        return m_kept.size() < m_capacity ? std::numeric_limits<qint64>::max() - 1
                                          : m_kept.back().score - 1;
    }

    void offer(qint64 score, QString word)
    {
        if (score > limit())
            return;
        // After every kept one of the same score: it was found later.
        const auto at = std::upper_bound(m_kept.begin(), m_kept.end(), score,
                                         [](qint64 s, const Kept &k) { return s < k.score; });
        m_kept.insert(at, {score, std::move(word)});
        if (m_kept.size() > m_capacity)
            m_kept.pop_back();
    }

    std::vector<std::pair<qint64, QString>> scored() const
    {
        std::vector<std::pair<qint64, QString>> out;
        for (const Kept &k : m_kept)
            out.emplace_back(k.score, k.word);
        return out;
    }

private:
    struct Kept
    {
        qint64 score;
        QString word;
    };
    size_t m_capacity;
    std::vector<Kept> m_kept;
};

} // namespace

struct MagicSpeller::LinesByLetter
{
    struct Lines
    {
        QHash<char16_t, std::vector<quint32>> byLetter;
    };
    // The start and the end lists apart: one list could be asked for both.
    std::unordered_map<const WordList *, Lines> start, end;
};

const std::vector<quint32> *MagicSpeller::linesWithLetter(const WordList &list, bool fromStart,
                                                          QChar letter)
{
    if (!m_linesByLetter)
        m_linesByLetter = std::make_shared<LinesByLetter>();
    auto &lists = fromStart ? m_linesByLetter->start : m_linesByLetter->end;
    auto it = lists.find(&list);
    if (it == lists.end()) {
        LinesByLetter::Lines lines;
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QStringView l = list.loweredLine(i);
            if (!l.isEmpty())
                lines.byLetter[(fromStart ? l.front() : l.back()).unicode()].push_back(quint32(i));
        }
        for (auto &each : lines.byLetter)
            each.shrink_to_fit();
        it = lists.emplace(&list, std::move(lines)).first;
    }
    const auto found = it->second.byLetter.constFind(letter.unicode());
    return found == it->second.byLetter.cend() ? nullptr : &*found;
}

template<typename Found>
void MagicSpeller::scanCandidates(const QString &word, const QString &listName, Found found)
{
    const QString lower = lowerCased(word);
    const qsizetype n = word.size();
    const qsizetype k = std::max<qsizetype>(1, (n + 1) / 3); // n / 3, rounded
    const QStringView prefix = QStringView(lower).first(k);
    const QStringView suffix = QStringView(lower).last(k);
    const bool capital = MagicSpeller_isUppercase(word.first(1));

    // Most lines differ at the first letter compared: that one is looked at
    // before the whole prefix or suffix.
    auto scan = [&](const WordList &list, bool fromStart) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QStringView l = list.loweredLine(i);
            if (l.size() < k)
                continue;
            const bool shares = fromStart ? l.front() == prefix.front() && l.first(k) == prefix
                                          : l.back() == suffix.back() && l.last(k) == suffix;
            if (shares)
                found(list.line(i), capital);
        }
    };
    if (listName == userWords) {
        for (UserDictionary *list : {m_userDict.get(), m_sharedDict.get()}) {
            if (list) {
                scan(list->words(*m_encoding), true);
                scan(list->words(*m_encoding), false);
            }
        }
        return;
    }
    // A dictionary list is long: only its lines with the letter compared
    // first are looked at, in the order the list has them.
    auto scanByLetter = [&](const WordList &list, bool fromStart) {
        const QStringView shared = fromStart ? prefix : suffix;
        const auto *lines =
            linesWithLetter(list, fromStart, fromStart ? shared.front() : shared.back());
        if (!lines)
            return;
        for (const quint32 i : *lines) {
            const QStringView l = list.loweredLine(i);
            if (l.size() >= k && (fromStart ? l.first(k) : l.last(k)) == shared)
                found(list.line(i), capital);
        }
    };
    scanByLetter(m_db->list(WordListNames::startList(listName, lower, *m_encoding)), true);
    scanByLetter(m_db->list(WordListNames::endList(listName, lower, *m_encoding)), false);
}

void MagicSpeller::getSuggestions(const QString &original)
{
    if (original.isEmpty() || !m_db)
        return;
    MagicSpeller_wordSuggestions.clear();
    initialSuggestions.clear();
    if (MagicSpeller_maxSuggestions < 1)
        MagicSpeller_maxSuggestions = 5;

    // The best 2 × maximum candidates by score (8 × with words that sound
    // alike, for the merge with them), equal scores in the order found.
    // Only a candidate that can still get in is scored in full, so a search
    // over a large list stays quick.
    const QString word = m_encoding->fold(original);
    const qsizetype n = word.size();
    const bool soundAlike = m_phonemes && soundIndex();
    BestCandidates best(size_t((soundAlike ? 8 : 2) * MagicSpeller_maxSuggestions));
    std::vector<qint64> row;
    QString capitalised;
    auto score = [&](QStringView line, bool capitalise) {
        QStringView candidate = line;
        if (capitalise) {
            capitalised = shownCandidate(line, true, *m_encoding);
            candidate = capitalised;
        }
        const qint64 limit = best.limit();
        const qint64 distance = soundAlike ? swapDistanceWithin(word, candidate, limit, row)
                                           : editDistanceWithin(word, candidate, limit, row);
        // Left out before the best are chosen, so the next one takes its place.
        if (distance <= limit && !m_unsuitable.contains(candidate))
            best.offer(distance, candidate.toString());
    };
    scanCandidates(word, userWords, score);
    scanCandidates(word, WordListNames::lengthClass(n), score);
    if (n >= 3)
        scanCandidates(word, WordListNames::lengthClass(std::min<qsizetype>(n - 1, 14)), score);
    if (n < 15)
        scanCandidates(word, WordListNames::lengthClass(n + 1), score);
    if (soundAlike) {
        // Children leave out or add more than one letter («succesfuly»).
        if (n >= 4)
            scanCandidates(word, WordListNames::lengthClass(std::min<qsizetype>(n - 2, 14)), score);
        if (n < 14)
            scanCandidates(word, WordListNames::lengthClass(n + 2), score);
        // Two neighbours swapped, once or twice («tihs», «htikn»), which
        // moves the first and the last letters the search goes by.
        const bool capital = MagicSpeller_isUppercase(word.first(1));
        for (const QString &swapped : swappedNeighbours(lowerCased(word))) {
            const WordList &list = m_db->list(
                WordListNames::index(swapped.size(), m_encoding->code(swapped.front()), false));
            const qsizetype at = list.indexOfLowered(swapped);
            if (at >= 0)
                score(list.line(at), capital);
        }
    }
    std::vector<std::pair<qint64, QString>> scored = best.scored();
    if (soundAlike) {
        // Twice the letter distance, a swap of neighbours as one letter,
        // merged with the words that sound alike, best first.
        for (auto &[score, candidate] : scored)
            score *= 2;
        offerSoundAlikes(word, MagicSpeller_isUppercase(word.first(1)), scored);
    }
    for (const auto &kept : scored)
        MagicSpeller_wordSuggestions.append(kept.second);

    // The same word twice is shown once, where it first stands, in the form
    // the child types its apostrophe.
    QStringList &list = MagicSpeller_wordSuggestions;
    const bool curly = original.contains(Curly);
    for (qsizetype i = list.size() - 1; i >= 1; --i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (shownAlike(list[j], list[i], soundAlike)) {
                if (list[i].contains(Curly) == curly)
                    list[j] = list[i];
                list.removeAt(i);
                break;
            }
        }
    }
    if (MagicSpeller_wordSuggestions.size() > MagicSpeller_maxSuggestions)
        MagicSpeller_wordSuggestions.resize(MagicSpeller_maxSuggestions);
}

double MagicSpeller::dictionaryRank(const QString &word) const
{
    // Where the word stands in its list, from 0 (first) to 1 (last); the
    // user's own words, which the search meets first, before them all.
    const QString lower = lowerCased(m_encoding->fold(word));
    if (lower.isEmpty())
        return -1;
    const WordList &list =
        m_db->list(WordListNames::index(lower.size(), m_encoding->code(lower.front()), false));
    const qsizetype at = list.indexOfLowered(lower);
    return at < 0 ? -1 : double(at) / double(list.size());
}

const SoundIndex *MagicSpeller::soundIndex()
{
    if (!m_soundIndexRead && !m_dictionaryPath.isEmpty()) {
        prepareSoundAlikes();
        m_soundIndexRead = true;
        if (!m_soundIndexReading.valid())
            return nullptr;
        SoundIndexRead read = m_soundIndexReading.get();
        m_soundIndex = std::move(read.index);
        if (!read.damage.isEmpty())
            refuseSoundIndex(read.damage);
    }
    return m_soundIndex.get();
}

void MagicSpeller::refuseSoundIndex(const QString &damage)
{
    m_soundIndex.reset();
    report(QCoreApplication::translate("MagicSpeller",
                                       "The spelling dictionary's list of how its words "
                                       "sound is damaged (%1), so no words that sound "
                                       "alike are suggested: %2")
               .arg(damage, QDir::toNativeSeparators(SoundIndex::pathFor(m_dictionaryPath))));
}

void MagicSpeller::prepareSoundAlikes()
{
    if (!m_phonemes || m_soundIndexRead || m_soundIndexReading.valid()
        || m_dictionaryPath.isEmpty())
        return;
    m_soundIndexReading =
        std::async(std::launch::async, [path = SoundIndex::pathFor(m_dictionaryPath)] {
            SoundIndexRead read;
            // Its lines are checked as lookups meet them, so that the first
            // list need not wait for all of them.
            read.index = SoundIndex::open(path, &read.damage, SoundIndex::Checked::AsUsed);
            return read;
        });
}

void MagicSpeller::offerSoundAlikes(const QString &word, bool capital,
                                    std::vector<std::pair<qint64, QString>> &scored)
{
    const QString language = m_soundIndex->language();
    auto keyOf = [&](const QString &text) {
        return SoundKey::fromPhonemes(m_phonemes(SoundKey::spoken(text, language), language),
                                      language);
    };
    const QByteArray key = keyOf(word);
    const auto nearby = m_soundIndex->near(key);
    if (!m_soundIndex->damage().isEmpty()) {
        refuseSoundIndex(m_soundIndex->damage());
        return;
    }

    // Each candidate's score by letters and by sound; a word found by
    // letters alone may yet count a letter closer by its vowels (below).
    // English dictionaries hold their words from the most common on: there
    // a rare word counts up to a letter and a half further than a common
    // one. Measured on all the sets of misspellings.
    const bool byCommonness = language.startsWith(u"en"_s, Qt::CaseInsensitive);
    struct Candidate
    {
        qint64 letters = std::numeric_limits<qint64>::max() / 2;
        qint64 sound = std::numeric_limits<qint64>::max() / 2;
        double rank = 0;
        double rarity = 0;
        bool byLetters = false;
        bool keyed = false;
        double best() const { return double(std::min(letters, sound)) + rarity; }
        double atBest() const
        {
            return double(std::min(byLetters && !keyed ? letters - 2 : letters, sound)) + rarity;
        }
    };
    std::vector<Candidate> candidates(scored.size());
    for (size_t i = 0; i < scored.size(); ++i) {
        candidates[i].letters = scored[i].first;
        candidates[i].byLetters = true;
    }
    for (const SoundIndex::Found &found : nearby) {
        const QString candidate = shownCandidate(found.word, capital, *m_encoding);
        if (candidate == word || m_unsuitable.contains(candidate))
            continue;
        const qint64 distance = swapDistance(word, candidate);
        // A word that sounds the same comes first, however it is spelt
        // («bateau» for «bato»); one that nearly does counts a letter
        // closer, and a half more when only a vowel or a doubling differs.
        // Measured on children's misspellings.
        const qint64 score = found.sameKey               ? distance - SameSound
                             : smallEdit(key, found.key) ? 2 * distance - 3
                                                         : 2 * distance - 2;
        const auto same = std::find_if(scored.begin(), scored.end(),
                                       [&](const auto &kept) { return kept.second == candidate; });
        if (same == scored.end()) {
            scored.emplace_back(score, candidate);
            candidates.push_back({});
            candidates.back().sound = score;
        } else {
            Candidate &c = candidates[size_t(same - scored.begin())];
            c.sound = std::min(c.sound, score);
        }
    }

    // A word of letters near the one typed that sounds like it but for its
    // vowels («dinosaur» for «dinasor») counts a letter closer: children
    // hear vowels least. Measured on children's misspellings.
    // The voice is asked only about words that could then be shown: each
    // time about the one that could score best, until none left could
    // come before the last of those shown.
    const QByteArray consonants = SoundKey::consonants(key);
    const size_t shown = size_t(std::max<qint64>(1, MagicSpeller_maxSuggestions));
    std::vector<size_t> order(candidates.size());
    auto lastShown = [&] {
        std::iota(order.begin(), order.end(), size_t(0));
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return candidates[a].best() < candidates[b].best(); });
        // The same word twice is shown once.
        std::vector<const QString *> texts;
        for (const size_t i : order) {
            const QString &text = scored[i].second;
            if (std::none_of(texts.begin(), texts.end(),
                             [&](const QString *t) { return shownAlike(*t, text, true); }))
                texts.push_back(&text);
            if (texts.size() == shown)
                return candidates[i].best();
        }
        return std::numeric_limits<double>::max();
    };
    for (Candidate &c : candidates) {
        // Of equal scores the one the dictionary keeps first, as with
        // letters alone.
        c.rank = dictionaryRank(scored[size_t(&c - candidates.data())].second);
        if (byCommonness)
            c.rarity = 3 * std::sqrt(std::max(0.0, c.rank));
    }
    for (;;) {
        const double last = lastShown();
        size_t next = candidates.size();
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Candidate &c = candidates[i];
            if (c.byLetters && !c.keyed && c.atBest() <= last &&
                (next == candidates.size() || c.atBest() < candidates[next].atBest()))
                next = i;
        }
        if (next == candidates.size())
            break;
        Candidate &c = candidates[next];
        c.keyed = true;
        const QByteArray theirs = keyOf(scored[next].second);
        if (theirs != key && SoundKey::consonants(theirs) == consonants)
            c.letters -= 2;
    }
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Candidate &x = candidates[a];
        const Candidate &y = candidates[b];
        return x.best() < y.best() || (x.best() == y.best() && x.rank < y.rank);
    });
    std::vector<std::pair<qint64, QString>> ranked;
    ranked.reserve(scored.size());
    for (const size_t i : order)
        ranked.emplace_back(std::min(candidates[i].letters, candidates[i].sound),
                            std::move(scored[i].second));
    scored = std::move(ranked);
}

void MagicSpeller::getSuggestionsSearchCriteria(const QString &original, const QString &listName)
{
    if (original.isEmpty() || !m_db)
        return;
    const QString word = m_encoding->fold(original);
    scanCandidates(word, listName, [&](QStringView line, bool capitalise) {
        if (m_unsuitable.contains(line))
            return;
        const QString candidate = shownCandidate(line, capitalise, *m_encoding);
        initialSuggestions.append(QString::number(EditDistance(word, candidate)) % u'\t' %
                                  candidate);
    });
}

qint64 MagicSpeller::EditDistance(QStringView a, QStringView b)
{
    std::vector<qint64> row;
    return editDistanceWithin(a, b, std::numeric_limits<qint64>::max() - 1, row);
}
