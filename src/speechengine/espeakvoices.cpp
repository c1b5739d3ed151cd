// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/espeakvoices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <espeak-ng/espeak_ng.h>

namespace EspeakVoices {

namespace {

// The lines of a voice file, each split into words.
QList<QList<QByteArray>> voiceFile(const QString &dataDir, const QString &identifier)
{
    // The first of the two folders where the file opens wins. If neither has it the list is empty,
    // which hasDictionary() lets pass and hasMbrolaData() turns down.
    QList<QList<QByteArray>> lines;
    for (const auto &folder : {QStringLiteral("/lang/"), QStringLiteral("/voices/")}) {
        QFile file(dataDir + folder + identifier);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // simplified() drops the line end and folds tabs and runs of spaces. A blank line still
        // yields one empty word, hence the size checks in the callers.
        while (!file.atEnd())
            lines.append(file.readLine().simplified().split(' '));
        break;
    }
    return lines;
}

// espeak-ng 1.51 accepts a voice whose dictionary is missing, and then
// crashes speaking with it. The dictionary is the one named, else the one of
// the voice's first language.
bool hasDictionary(const QString &dataDir, const QList<QList<QByteArray>> &voice)
{
    QByteArray dictionary;
    for (const auto &words : voice) {
        if (words.size() < 2)
            continue;
        // A dictionary line wins wherever it stands, while a language line counts only as long as
        // nothing is set. "language en-us" alone gives "en", so the file looked for is en_dict.
        if (words.first() == "dictionary")
            dictionary = words.at(1);
        else if (words.first() == "language" && dictionary.isEmpty())
            dictionary = words.at(1).split('-').first();
    }
    return dictionary.isEmpty() ||
           QFileInfo::exists(dataDir + u'/' + QString::fromUtf8(dictionary) + u"_dict");
}

// An MBROLA voice speaks only when the mbrola program and its voice data are
// installed; espeak-ng lists it either way.
bool hasMbrolaData(const QList<QList<QByteArray>> &voice)
{
    // Looked up on the PATH first; without the program no voice data helps.
    if (QStandardPaths::findExecutable(QStringLiteral("mbrola")).isEmpty())
        return false;
    for (const auto &words : voice) {
        if (words.size() < 2 || words.first() != "mbrola")
            continue;
        // The first mbrola line decides. For "mbrola us1" the data may be the file us1 in the
        // root, in a folder us1 of its own, or in voices.
        const QString name = QString::fromUtf8(words.at(1));
        const QString root = QStringLiteral("/usr/share/mbrola/");
        return QFileInfo(root + name).isFile() || QFileInfo(root + name + u'/' + name).isFile() ||
               QFileInfo(root + QStringLiteral("voices/") + name).isFile();
    }
    return false;
}

EspeakVoiceInfo voiceInfo(const espeak_VOICE &voice)
{
    EspeakVoiceInfo info;
    info.identifier = QString::fromUtf8(voice.identifier);
    info.description = EspeakVoices::readableName(QString::fromUtf8(voice.name));
    // A priority byte, then a language name, then a zero; an empty name ends the list.
    for (const char *at = voice.languages; at && at[0] != 0 && at[1] != 0;) {
        // The bytes 5, 'e', 'n', 0 give priority 5 and the tag "en"; the step of 2 + 2 then skips
        // the priority byte, the tag and its zero.
        const QByteArray tag(at + 1);
        info.languages.append(
            {int(static_cast<unsigned char>(at[0])), QString::fromUtf8(tag).toLower()});
        at += tag.size() + 2;
    }
    return info;
}

int matchScore(const EspeakVoiceInfo &voice, const QString &tag)
{
    // Exact tag, bare language, then another region of the same language. A priority is one byte,
    // at most 255, so it orders voices within a step of 1000 but never lifts one into the next.
    // For "en-gb", a voice tagged "en" with priority 5 scores 1995. 0 means no match.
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
        // Strictly greater, so on a tie the earlier voice stays; -1 comes back when none matches.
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
    // Stable, so voices with equal descriptions keep the order they came in.
    std::stable_sort(voices.begin(), voices.end(), [](const auto &a, const auto &b) {
        return a.description.compare(b.description, Qt::CaseInsensitive) < 0;
    });
    qsizetype first = -1;
    // "de_DE" becomes "de-de", the form of the voices' tags. The C locale names no language and
    // goes straight to the fallback below.
    if (locale.language() != QLocale::C)
        first = bestMatch(voices, locale.name().toLower().replace(u'_', u'-'));
    if (first < 0)
        first = bestMatch(voices, QStringLiteral("en-us"));
    // 0 is in front already, and -1 leaves the plain order by description. move() keeps the order
    // of the others.
    if (first > 0)
        voices.move(first, 0);
    return voices;
}

bool hasData(const QString &dataPath)
{
    // An empty path would mean the current folder here, so EspeakWorker::acquire() asks only about
    // a path that was given.
    const QDir dir(dataPath);
    return dir.exists(QStringLiteral("phontab")) ||
           dir.exists(QStringLiteral("espeak-ng-data/phontab"));
}

QList<EspeakVoiceInfo> speakable()
{
    QList<EspeakVoiceInfo> voices;
    const char *dataDirectory = nullptr;
    espeak_Info(&dataDirectory);
    const QString dataDir = QFile::decodeName(dataDirectory);

    for (const espeak_VOICE **voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
        EspeakVoiceInfo info = voiceInfo(**voice);
        // The order matters: the voice is loaded only once its dictionary is known to be there.
        if (hasDictionary(dataDir, voiceFile(dataDir, info.identifier)) &&
            espeak_ng_SetVoiceByName((*voice)->identifier) == ENS_OK)
            voices.append(info);
    }

    // espeak-ng leaves MBROLA voices out of its full list; asking for every
    // language brings them in.
    espeak_VOICE everything{};
    everything.languages = "";
    for (const espeak_VOICE **voice = espeak_ListVoices(&everything); voice && *voice; ++voice) {
        EspeakVoiceInfo info = voiceInfo(**voice);
        // Only the mb/ voices are taken from this list, so that the ordinary ones are not added
        // twice. The data is checked before loading here too.
        if (!info.identifier.startsWith(QLatin1String("mb/")) ||
            !hasMbrolaData(voiceFile(dataDir, info.identifier)) ||
            espeak_ng_SetVoiceByName((*voice)->identifier) != ENS_OK)
            continue;
        // Named after the first voice already listed with the same first language: next to
        // "English (America)", mb/mb-us1 becomes "English (America), MBROLA us1", since mid(6)
        // cuts off "mb/mb-". Without such a voice it keeps its own name.
        auto base = std::find_if(voices.cbegin(), voices.cend(),
                                 [&](const auto &v) { return v.language() == info.language(); });
        if (base != voices.cend())
            info.description = base->description + u", MBROLA " + info.identifier.mid(6);
        voices.append(info);
    }
    return voices;
}

} // namespace EspeakVoices
