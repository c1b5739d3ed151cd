// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/soundindex.h"

#include "spelling/soundkey.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <set>

using namespace Qt::StringLiterals;

namespace {

// Version 3 holds the lines as they are, with the letters of its keys in
// its heading: a lookup reads the lines where they lie, and the largest
// index serves its first suggestion without being gone through first.
const QByteArray Magic = "merrivox sound index 3\n";

// The longest line: a key, a tab, a word and a line feed.
constexpr qsizetype longestLine = SoundKey::maxLength + SoundIndex::maxWordBytes + 2;

bool validLanguage(QByteArrayView tag)
{
    static const QRegularExpression form(u"^[a-z]{2,3}(-[a-z0-9]{2,8}){0,2}$"_s);
    return form.match(QString::fromLatin1(tag)).hasMatch();
}

bool validKey(QByteArrayView key)
{
    if (key.isEmpty() || key.size() > SoundKey::maxLength)
        return false;
    return std::all_of(key.begin(), key.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

// The letters a key may have, each once.
bool validAlphabet(QByteArrayView letters)
{
    std::bitset<128> seen;
    for (const char c : letters) {
        const uchar u = uchar(c);
        if (u <= 0x20 || u >= 0x7F || seen.test(u))
            return false;
        seen.set(u);
    }
    return !letters.isEmpty();
}

bool validWord(QByteArrayView word)
{
    if (word.isEmpty() || word.size() > SoundIndex::maxWordBytes)
        return false;
    if (std::any_of(word.begin(), word.end(), [](char c) { return uchar(c) < 0x20 || c == 0x7F; }))
        return false;
    return word.isValidUtf8();
}

} // namespace

QString SoundIndex::pathFor(const QString &dictionaryFile)
{
    return dictionaryFile + u".sound"_s;
}

bool SoundIndex::write(const QString &path, const QString &language, std::vector<Entry> entries,
                       QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    const QByteArray tag = language.toLatin1();
    if (!validLanguage(tag))
        return fail(u"\u201C%1\u201D is not a language tag"_s.arg(language));
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.key != b.key ? a.key < b.key : a.word < b.word;
    });
    QByteArray text;
    qsizetype count = 0;
    std::bitset<128> used;
    for (const Entry &entry : entries) {
        const QByteArray word = entry.word.toUtf8();
        if (!validKey(entry.key) || !validWord(word))
            continue; // a word the voice says nothing for has no place
        text += entry.key + '\t' + word + '\n';
        for (const char c : entry.key)
            used.set(size_t(uchar(c)));
        ++count;
    }
    QByteArray alphabet;
    for (size_t c = 0; c < used.size(); ++c) {
        if (used.test(c))
            alphabet += char(c);
    }
    if (count == 0)
        return fail(u"the voice says none of its words"_s);
    if (count > maxEntries || text.size() > maxFileSize - 256)
        return fail(u"too many words for a sound index"_s);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.write(Magic + "language " + tag + "\nalphabet " + alphabet + "\nentries "
               + QByteArray::number(count) + "\n\n");
    file.write(text);
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

std::unique_ptr<SoundIndex> SoundIndex::open(const QString &path, QString *damage,
                                             Checked checked)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return nullptr;
    // A pipe would wait for ever, a huge file would take all the memory.
    if (!info.isFile() || info.size() > maxFileSize) {
        *damage = u"it is not a sound index"_s;
        return nullptr;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *damage = file.errorString();
        return nullptr;
    }
    return read(file.read(std::min(maxFileSize + 1, info.size() + 1)), damage, checked);
}

std::unique_ptr<SoundIndex> SoundIndex::read(const QByteArray &file, QString *damage,
                                             Checked checked)
{
    auto refuse = [damage](const QString &reason) {
        *damage = reason;
        return nullptr;
    };
    if (file.size() > maxFileSize || !file.startsWith(Magic))
        return refuse(u"it is not a sound index"_s);
    qsizetype at = Magic.size();
    auto headerLine = [&file, &at](QByteArrayView name) -> std::optional<QByteArrayView> {
        const qsizetype end = file.indexOf('\n', at);
        if (end < 0 || end - at > 128)
            return std::nullopt;
        const QByteArrayView line = QByteArrayView(file).sliced(at, end - at);
        at = end + 1;
        if (!line.startsWith(name) || line.size() <= name.size() || line[name.size()] != ' ')
            return std::nullopt;
        return line.sliced(name.size() + 1);
    };
    const auto language = headerLine("language");
    const auto alphabet = headerLine("alphabet");
    const auto entries = headerLine("entries");
    if (!language || !validLanguage(*language) || !alphabet || !validAlphabet(*alphabet) || !entries
        || at >= file.size() || file[at] != '\n')
        return refuse(u"its heading is damaged"_s);
    bool isNumber = false;
    const qlonglong count = entries->toLongLong(&isNumber);
    if (!isNumber || count < 0 || count > maxEntries)
        return refuse(u"its heading is damaged"_s);
    ++at;
    // Every line ends in a line feed, the last one too.
    if ((at == file.size()) != (count == 0) || !file.endsWith('\n'))
        return refuse(u"it is cut short"_s);

    std::unique_ptr<SoundIndex> index(new SoundIndex);
    index->m_text = file;
    index->m_body = at;
    index->m_count = qsizetype(count);
    index->m_language = QString::fromLatin1(*language);
    for (const char c : *alphabet)
        index->m_alphabet.set(size_t(uchar(c)));
    if (checked == Checked::Whole) {
        if (const auto reason = index->checkWhole())
            return refuse(*reason);
    }
    return index;
}

std::optional<QString> SoundIndex::checkWhole() const
{
    // Each line a key of the heading's letters, a tab, a word of UTF-8
    // without control characters, a line feed; the keys in order, as many
    // as the heading says.
    qsizetype lines = 0;
    QByteArrayView previous;
    for (qsizetype start = m_body; start < m_text.size();) {
        const auto line = lineAt(start);
        if (!line || ++lines > m_count || line->key < previous
            || !std::all_of(line->key.begin(), line->key.end(),
                            [this](char c) { return m_alphabet.test(size_t(uchar(c))); }))
            return u"its words are damaged"_s;
        previous = line->key;
        start = line->next;
    }
    if (lines != m_count)
        return u"it is cut short"_s;
    return std::nullopt;
}

qsizetype SoundIndex::lineStartAt(qsizetype at) const
{
    // Back to the line feed before; a line cannot be longer than the
    // longest.
    const qsizetype from = std::max(m_body, at - longestLine);
    const char *const data = m_text.constData();
    for (qsizetype i = at; i > from; --i) {
        if (data[i - 1] == '\n')
            return i;
    }
    return from == m_body ? m_body : -1;
}

std::optional<SoundIndex::Line> SoundIndex::lineAt(qsizetype start) const
{
    const auto line = keyAt(start);
    if (!line || !validWord(line->word))
        return std::nullopt;
    return line;
}

std::optional<SoundIndex::Line> SoundIndex::keyAt(qsizetype start) const
{
    // Only what halving needs: the key, and where the next line starts.
    // The word is checked when it is found.
    const char *const data = m_text.constData();
    const char *const line = data + start;
    const qsizetype rest = m_text.size() - start;
    const char *const tab = static_cast<const char *>(
        std::memchr(line, '\t', size_t(std::min(rest, SoundKey::maxLength + 1))));
    if (!tab || !validKey(QByteArrayView(line, tab)))
        return std::nullopt;
    const char *const end = static_cast<const char *>(
        std::memchr(tab, '\n', size_t(std::min(rest - (tab - line), maxWordBytes + 2))));
    if (!end)
        return std::nullopt;
    return Line{QByteArrayView(line, tab), QByteArrayView(tab + 1, end), end - data + 1};
}

bool SoundIndex::collect(QByteArrayView key, bool sameKey, std::vector<Found> &found,
                         qsizetype &from) const
{
    // The first line from `from` on whose key is not before this one: in
    // growing steps, then by halving the bytes between two line starts.
    qsizetype low = from;
    qsizetype high = m_text.size();
    for (qsizetype step = 256; low + step < high; step *= 2) {
        const qsizetype start = lineStartAt(low + step);
        const auto line = start < 0 ? std::nullopt : keyAt(start);
        if (!line)
            return false;
        if (line->key < key) {
            low = line->next;
        } else {
            high = start;
            break;
        }
    }
    while (low < high) {
        const qsizetype start = lineStartAt(low + (high - low) / 2);
        const auto line = start < 0 ? std::nullopt : keyAt(start);
        if (!line)
            return false;
        if (line->key < key)
            low = line->next;
        else
            high = start;
    }
    from = low;
    while (low < m_text.size()) {
        const auto line = lineAt(low);
        // A key before the one sought after it: the lines are not in order.
        if (!line || line->key < key)
            return false;
        if (line->key != key)
            break;
        found.push_back({QString::fromUtf8(line->word), sameKey, line->key.toByteArray()});
        low = line->next;
    }
    return true;
}

std::vector<SoundIndex::Found> SoundIndex::near(QByteArrayView key) const
{
    std::vector<Found> found;
    if (!m_damage.isEmpty() || !validKey(key) || m_count == 0)
        return found;
    // Every key one edit away that the index could hold.
    std::set<QByteArray> others;
    const QByteArray k = key.toByteArray();
    for (qsizetype i = 0; i <= k.size(); ++i) {
        if (i < k.size())
            others.insert(QByteArray(k).remove(i, 1));
        if (i + 1 < k.size()) {
            QByteArray swapped = k;
            std::swap(swapped[i], swapped[i + 1]);
            others.insert(swapped);
        }
        for (size_t c = 0x21; c < 0x7F; ++c) {
            if (!m_alphabet.test(c))
                continue;
            if (i < k.size()) {
                QByteArray other = k;
                other[i] = char(c);
                others.insert(other);
            }
            if (k.size() < SoundKey::maxLength)
                others.insert(QByteArray(k).insert(i, char(c)));
        }
    }
    others.erase(k);
    // The others in order, each sought from where the one before it was.
    qsizetype from = m_body;
    bool sound = collect(key, true, found, from);
    from = m_body;
    for (auto other = others.begin(); sound && other != others.end(); ++other)
        sound = collect(*other, false, found, from);
    if (!sound) {
        m_damage = u"its words are damaged"_s;
        found.clear();
    }
    return found;
}
