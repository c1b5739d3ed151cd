#include "platform/textencoding.h"
#include "spelling/dictionarylists.h"
#include "spelling/magicspeller.h"
#include "spelling/userdictionary.h"
#include "spelling/wordlistnames.h"

#include <algorithm>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString userWords = u"userWords"_s;

} // namespace

void MagicSpeller::getSuggestions(const QString &original)
{
    if (original.isEmpty() || !m_db)
        return;
    MagicSpeller_wordSuggestions.clear();
    initialSuggestions.clear();
    if (MagicSpeller_maxSuggestions < 1)
        MagicSpeller_maxSuggestions = 5;

    const QString word = m_encoding->fold(original);
    const qsizetype n = word.size();
    getSuggestionsSearchCriteria(word, userWords);
    getSuggestionsSearchCriteria(word, WordListNames::lengthClass(n));
    if (n >= 3)
        getSuggestionsSearchCriteria(word,
                                     WordListNames::lengthClass(std::min<qsizetype>(n - 1, 14)));
    if (n < 15)
        getSuggestionsSearchCriteria(word, WordListNames::lengthClass(n + 1));
    if (initialSuggestions.isEmpty())
        return;

    // The best 2 × maximum by score; equal scores keep the order they were
    // found in.
    std::vector<qint64> scores;
    scores.reserve(size_t(initialSuggestions.size()));
    for (const QString &candidate : std::as_const(initialSuggestions))
        scores.push_back(candidate.section(u'\t', 0, 0).toLongLong());
    std::vector<qsizetype> order(scores.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return scores[size_t(a)] < scores[size_t(b)];
    });
    const qint64 maximum = MagicSpeller_maxSuggestions;
    const size_t kept = maximum >= qint64(order.size())
                            ? order.size()
                            : std::min(order.size(), size_t(2 * maximum));
    std::vector<bool> taken(scores.size(), false);
    for (size_t i = 0; i < kept; ++i) {
        const QString &candidate = initialSuggestions[order[i]];
        MagicSpeller_wordSuggestions.append(candidate.sliced(candidate.indexOf(u'\t') + 1));
        taken[size_t(order[i])] = true;
    }
    QStringList remaining;
    for (qsizetype i = 0; i < initialSuggestions.size(); ++i) {
        if (!taken[size_t(i)])
            remaining.append(initialSuggestions[i]);
    }
    initialSuggestions = std::move(remaining);

    // The same text twice is shown once, where it first stands.
    for (qsizetype i = MagicSpeller_wordSuggestions.size() - 1; i >= 1; --i) {
        for (qsizetype j = 0; j < i; ++j) {
            if (MagicSpeller_wordSuggestions[j] == MagicSpeller_wordSuggestions[i]) {
                MagicSpeller_wordSuggestions.removeAt(i);
                break;
            }
        }
    }
    if (MagicSpeller_wordSuggestions.size() > MagicSpeller_maxSuggestions)
        MagicSpeller_wordSuggestions.resize(MagicSpeller_maxSuggestions);
}

void MagicSpeller::getSuggestionsSearchCriteria(const QString &original, const QString &listName)
{
    if (original.isEmpty() || !m_db)
        return;
    const QString word = m_encoding->fold(original);
    const QString lower = lowerCased(word);
    const qsizetype n = word.size();
    const qsizetype k = std::max<qsizetype>(1, (n + 1) / 3); // n / 3, rounded
    const QStringView prefix = QStringView(lower).first(k);
    const QStringView suffix = QStringView(lower).last(k);
    const bool capital = MagicSpeller_isUppercase(word.first(1));

    auto collect = [&](QStringView line) {
        QString candidate = line.toString();
        if (capital) {
            const char32_t upper = QChar::toUpper(char32_t(candidate.front().unicode()));
            if (upper <= 0xFFFF && m_encoding->canHold(QChar(char16_t(upper))))
                candidate.front() = QChar(char16_t(upper));
        }
        initialSuggestions.append(QString::number(EditDistance(word, candidate)) % u'\t' %
                                  candidate);
    };
    auto scan = [&](const WordList &list, bool fromStart) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QStringView l = list.loweredLine(i);
            if (fromStart ? l.startsWith(prefix) : l.endsWith(suffix))
                collect(list.line(i));
        }
    };

    if (listName == userWords) {
        if (!m_userDict)
            return;
        scan(m_userDict->words(*m_encoding), true);
        scan(m_userDict->words(*m_encoding), false);
        return;
    }
    scan(m_db->list(WordListNames::startList(listName, lower, *m_encoding)), true);
    scan(m_db->list(WordListNames::endList(listName, lower, *m_encoding)), false);
}

qint64 MagicSpeller::EditDistance(QStringView a, QStringView b)
{
    if (a.isEmpty())
        return b.size();
    if (b.isEmpty())
        return a.size();
    std::vector<qint64> row(size_t(b.size()) + 1);
    std::iota(row.begin(), row.end(), qint64(0));
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qint64 diagonal = row[0];
        row[0] = i;
        const QChar ca = a[i - 1];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qint64 above = row[size_t(j)];
            const qint64 substitution = diagonal + (ca == b[j - 1] ? 0 : 1);
            row[size_t(j)] = std::min({above + 1, row[size_t(j) - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[size_t(b.size())];
}
