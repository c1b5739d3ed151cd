/*
 * Makes espeak-ng's voice names readable and puts the voice list in order for a locale. The list
 * is sorted by description; each voice is then scored against the locale's language tag, and the
 * best one moves to the front. Nothing is kept between calls.
 */
#include "platform/espeakvoices.h"

#include <algorithm>

namespace EspeakVoices {

namespace {

int matchScore(const EspeakVoiceInfo &voice, const QString &tag)
{
    const QString base = tag.section(u'-', 0, 0);
    int best = 0;
    for (const auto &language : voice.languages) {
        int score = 0;
        if (language.tag == tag)
            score = 3000;
        else if (language.tag == base)
            score = 2000;
        else if (language.tag.section(u'-', 0, 0) == base)
            score = 1000;
        // The lower the priority number, the less is taken off: an exact match at priority 5
        // scores 2995, a base-language match 1995.
        if (score > 0)
            best = std::max(best, score - language.priority);
    }
    return best;
}

qsizetype bestMatch(const QList<EspeakVoiceInfo> &voices, const QString &tag)
{
    qsizetype best = -1;
    int bestScore = 0;
    for (qsizetype i = 0; i < voices.size(); ++i) {
        const int score = matchScore(voices.at(i), tag);
        // Only a higher score replaces the best, so on a tie the earlier voice wins; with no match
        // the result stays -1.
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

} // namespace

QString readableName(const QString &espeakName)
{
    QString name = espeakName;
    name.replace(u'_', u' ');
    name = name.simplified();
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

QList<EspeakVoiceInfo> ordered(QList<EspeakVoiceInfo> voices, const QLocale &locale)
{
    std::stable_sort(voices.begin(), voices.end(), [](const auto &a, const auto &b) {
        return a.description.compare(b.description, Qt::CaseInsensitive) < 0;
    });
    qsizetype first = -1;
    // The C locale names no language to match. Others are brought to the tags' form, "pt_BR" to
    // "pt-br".
    if (locale.language() != QLocale::C)
        first = bestMatch(voices, locale.name().toLower().replace(u'_', u'-'));
    if (first < 0)
        first = bestMatch(voices, QStringLiteral("en-us"));
    if (first > 0)
        voices.move(first, 0);
    return voices;
}

} // namespace EspeakVoices
