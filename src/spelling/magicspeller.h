// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spelling/spellinghost.h"
#include "spelling/unsuitablewords.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

class DictionaryContainer;
struct CompoundRules;
class DictionaryLists;
class SoundIndex;
class TextEncoding;
class UserDictionary;
class WordList;

// The spell checker: one open dictionary, its encoding, the user dictionary,
// the word test and the suggestion search. The program keeps one for the whole
// run (the user dictionary's place and the ignore list last that long); it
// needs no widgets and reports failures through the host.
class MagicSpeller final
{
public:
    explicit MagicSpeller(SpellingHost host);
    ~MagicSpeller();
    MagicSpeller(const MagicSpeller &) = delete;
    MagicSpeller &operator=(const MagicSpeller &) = delete;

    // --- The dictionary store ---

    // Opens the dictionary for the next check (falling back to a file of the
    // same name in the program's folder), reads its encoding and makes sure the
    // user dictionary exists.
    void MagicSpeller_initialize(const QString &dictionaryFile);

    // The open dictionary, or null.
    const DictionaryContainer *MagicSpellerDB() const;
    // What is wrong with the open dictionary, as far as its lists have been
    // read ("item: reason"); empty while nothing is.
    QString dictionaryDamage() const;
    const TextEncoding &gDictEncoding() const { return *m_encoding; }
    // Empty until an initialisation of this run has set it.
    QString MagicSpellerUserDictLoc() const;
    // Chooses the user dictionary before the first initialisation does.
    void setUserDictLoc(const QString &path);
    // Whose files beside the dictionaries count as the user's own; the user
    // the program runs as unless told (tests act as another user with it).
    void setCurrentUser(uint user) { m_currentUser = user; }
    int windowX() const { return m_windowX; }
    int windowY() const { return m_windowY; }
    bool gWin98Env() const { return m_win98Env; }
    void setWin98Env(bool on) { m_win98Env = on; }

    // Appends the word to the user dictionary; false (and a message) when it
    // cannot be written.
    bool appendToUserDictionary(const QString &word);

    // --- Word checking and suggestions ---

    QString stripNonWordChars(const QString &text) const;
    // Takes in changes another program made to the user dictionary; the
    // spell-check dialog calls it before each check step. Word tests use the
    // user dictionary as last read.
    void noticeUserDictionaryChanges();
    bool wordSpelledWrong(const QString &word, bool wantSuggestions);
    bool ignoringWord(const QString &word) const;
    void getSuggestions(const QString &word);
    void getSuggestionsSearchCriteria(const QString &word, const QString &listName);
    static qint64 EditDistance(QStringView a, QStringView b);
    bool MagicSpeller_isUppercase(const QString &c) const;
    // How a voice of the language (a tag such as "fr") says a word, in the
    // voice engine's phonemes.
    using Phonemes = std::function<QString(const QString &word, const QString &language)>;
    // With phonemes, the suggestions also hold the dictionary's words that
    // sound like the word, or nearly, and those come first, when the
    // dictionary has its sound index; without (the default), none.
    void setSoundAlike(Phonemes phonemes) { m_phonemes = std::move(phonemes); }
    bool soundAlike() const { return bool(m_phonemes); }
    // A word of the open dictionary's language never offered to a child.
    bool isUnsuitable(QStringView word) const { return m_unsuitable.contains(word); }
    // Starts reading the dictionary's sound index on a thread of its own,
    // so that the first suggestion need not wait for it: for a caller that
    // knows suggestions will soon be asked for. Nothing when no words that
    // sound alike are asked for, or the index is read or being read.
    void prepareSoundAlikes();

    // Shared with the spell-check dialog, which sets the maximum, reads the
    // suggestions and adds to the ignore list.
    // What getSuggestionsSearchCriteria finds, "<score>\t<word>" in the order
    // found; getSuggestions empties it and keeps only the best candidates to
    // itself, so that a search over a large list stays quick.
    QStringList initialSuggestions;
    QStringList MagicSpeller_wordSuggestions;
    qint64 MagicSpeller_maxSuggestions = 0;
    QStringList ignoreList;

private:
    // Calls found(line, capitalise) for every line of the list (or of the user
    // dictionary) that shares the word's first or last characters, in the
    // order the search meets them.
    template<typename Found>
    void scanCandidates(const QString &word, const QString &listName, Found found);
    void openUserDictionary(const QString &folder);
    bool isInstalledFolder(const QString &folder) const;
    void report(const QString &message) const;
    void reportUnusable(const QString &userDictionary) const;
    // Whether the word (in the dictionary's encoding; and lower-cased) is
    // the open dictionary's words joined as its language joins them.
    bool isDictionaryCompound(const QString &written, const QString &lowered);
    uint user() const;
    // The open dictionary's sound index, read at the first need; null when
    // it has none or it was refused.
    const SoundIndex *soundIndex();
    // Drops the sound index and says why.
    void refuseSoundIndex(const QString &damage);
    double dictionaryRank(const QString &word) const;
    // The words that sound like word, each with its letter distance
    // lowered by how alike they sound, merged with the candidates by
    // letters in scored, and all of them put in order, best first.
    void offerSoundAlikes(const QString &word, bool capital,
                          std::vector<std::pair<qint64, QString>> &scored);

    // Each dictionary list the search has read, its lines grouped by the
    // letter a search compares first; dropped with the dictionary.
    struct LinesByLetter;
    const std::vector<quint32> *linesWithLetter(const WordList &list, bool fromStart, QChar letter);
    std::shared_ptr<LinesByLetter> m_linesByLetter;

    SpellingHost m_host;
    std::shared_ptr<const TextEncoding> m_encoding;
    std::unique_ptr<DictionaryLists> m_db;
    std::unique_ptr<UserDictionary> m_userDict;
    // A list beside the dictionaries that someone trusted set up; read only.
    std::unique_ptr<UserDictionary> m_sharedDict;
    // Never offered as a suggestion, from the dictionary or the user's words.
    UnsuitableWords m_unsuitable;
    // Null for a language whose dictionary holds its compounds.
    const CompoundRules *m_compounds = nullptr;
    QString m_dictionaryPath;
    Phonemes m_phonemes;
    bool m_soundIndexRead = false;
    std::unique_ptr<SoundIndex> m_soundIndex;
    struct SoundIndexRead
    {
        std::unique_ptr<SoundIndex> index;
        QString damage;
    };
    std::future<SoundIndexRead> m_soundIndexReading;
    std::optional<uint> m_currentUser;
    int m_windowX = 0;
    int m_windowY = 0;
    bool m_win98Env = false;
};
