// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/magicspeller.h"

#include "core/textencoding.h"
#include "spelling/compoundwords.h"
#include "spelling/dictionarycontainer.h"
#include "spelling/dictionarylists.h"
#include "spelling/soundindex.h"
#include "spelling/spellinglanguages.h"
#include "spelling/userdictionary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Text of Windows 98 and earlier came with CR LF line ends; the application
// data folder lay inside the WINDOWS folder there. Elsewhere line ends are
// never CR LF in the checked text, whatever the folder is called.
bool win98Environment()
{
#ifdef Q_OS_WIN
    // The folder's letter case is ignored, so a path such as C:/WINDOWS/Application Data counts
    // and C:/Users/name/AppData/Local does not.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        .contains(u"WINDOWS"_s, Qt::CaseInsensitive);
#else
    return false;
#endif
}

} // namespace

// Mac Roman from the start, since gDictEncoding() dereferences m_encoding even before a dictionary
// has been opened.
MagicSpeller::MagicSpeller(SpellingHost host)
    : m_host(std::move(host))
    , m_encoding(TextEncoding::macRoman())
{}

// Defined here, where the types the header only declares are complete, as unique_ptr needs to
// delete them. A sound index still being read is waited for, because the future comes from
// std::async.
MagicSpeller::~MagicSpeller() = default;

// The pointer belongs to m_db: the next MagicSpeller_initialize makes it invalid.
const DictionaryContainer *MagicSpeller::MagicSpellerDB() const
{
    return m_db ? &m_db->container() : nullptr;
}

QString MagicSpeller::dictionaryDamage() const
{
    // Empty also when no dictionary is open, so ask MagicSpellerDB() to tell the two apart.
    return m_db ? m_db->damage() : QString();
}

QString MagicSpeller::MagicSpellerUserDictLoc() const
{
    return m_userDict ? m_userDict->path() : QString();
}

void MagicSpeller::setUserDictLoc(const QString &path)
{
    // Named by the user: the user's own file, wherever it is.
    m_userDict = std::make_unique<UserDictionary>(path, UserDictionary::Use::Private, user());
    // It is not set again later: openUserDictionary looks for a shared list only while m_userDict
    // is null.
    m_sharedDict.reset();
}

uint MagicSpeller::user() const
{
    return m_currentUser.value_or(UserDictionary::currentUser());
}

void MagicSpeller::report(const QString &message) const
{
    if (m_host.report)
        m_host.report(message);
}

// Everything tied to the dictionary before is dropped first, so a failed opening leaves no
// dictionary rather than the old one. The user dictionary and the ignore list are kept.
void MagicSpeller::MagicSpeller_initialize(const QString &dictionaryFile)
{
    // A dictionary that names no encoding is read as Mac Roman; without this line it would get the
    // encoding of the one before.
    m_encoding = TextEncoding::macRoman();
    const QSize screen = m_host.mainScreenSize ? m_host.mainScreenSize() : QSize(0, 0);
    // Half the screen less a fixed offset, cut towards zero: 1366 × 768 gives 500 and 191. A host
    // that tells no size gives -183 and -193.
    m_windowX = int(std::trunc(screen.width() / 2.0 - 183));
    m_windowY = int(std::trunc(screen.height() / 2.0 - 193));
    m_db.reset();
    // Its keys are the addresses of lists inside m_db. Kept longer, it could give a new list at an
    // old address the line numbers of the old one.
    m_linesByLetter.reset();
    m_unsuitable = UnsuitableWords::forDictionaryFile(dictionaryFile);
    const SpellingLanguage *language = SpellingLanguages::forDictionaryFile(dictionaryFile);
    m_compounds = language ? CompoundRules::forLanguage(language->code) : nullptr;
    // Stays empty unless a dictionary opens, which keeps prepareSoundAlikes and soundIndex from
    // looking for an index.
    m_dictionaryPath.clear();
    // One being read for the dictionary before is waited for and dropped.
    m_soundIndexReading = {};
    m_soundIndex.reset();
    // Lets soundIndex() read again; it tries once for each dictionary, even when that finds
    // nothing.
    m_soundIndexRead = false;

    if (auto container = DictionaryContainer::open(dictionaryFile)) {
        if (const std::optional<QString> name = container->encodingName()) {
            if (auto encoding = TextEncoding::forName(*name)) {
                m_encoding = std::move(encoding);
            } else {
                report(QCoreApplication::translate(
                           "MagicSpeller", "The spelling dictionary names a text encoding that is "
                                           "not known here (\u201C%1\u201D); Mac Roman is used "
                                           "instead.")
                           .arg(*name));
            }
        }
        // Comes after the encoding is settled: the lists are given the encoding here, and the
        // container they take over is no longer at hand to ask for its name.
        m_db = std::make_unique<DictionaryLists>(std::move(container), m_encoding, m_host.report);
        m_dictionaryPath = dictionaryFile;
        openUserDictionary(QFileInfo(dictionaryFile).absolutePath());
    } else {
        // Only the file name is carried over to the program's folder; the folder asked for plays
        // no part.
        std::unique_ptr<DictionaryContainer> besideProgram;
        if (!m_host.programFolder.isEmpty()) {
            besideProgram = DictionaryContainer::open(
                QDir(m_host.programFolder).filePath(QFileInfo(dictionaryFile).fileName()));
        }
        if (besideProgram) {
            m_db = std::make_unique<DictionaryLists>(std::move(besideProgram), m_encoding,
                                                     m_host.report);
            m_dictionaryPath =
                QDir(m_host.programFolder).filePath(QFileInfo(dictionaryFile).fileName());
            openUserDictionary(m_host.programFolder);
        } else {
            // m_db stays null, so getSuggestions returns at once, and no user dictionary is looked
            // for.
            report(QCoreApplication::translate("MagicSpeller", "The spelling database could not be opened."));
        }
    }
    // Worked out anew each time, so a value given to setWin98Env lasts only until the next
    // initialisation.
    m_win98Env = win98Environment();
    noticeUserDictionaryChanges();
}

// The first call that succeeds settles the place for the run; later calls, whatever their folder,
// only make sure that file still exists.
void MagicSpeller::openUserDictionary(const QString &folder)
{
    if (!m_userDict) {
        // Beside the dictionary when the file there is the user's own, or
        // can be made there; else in the user's own data folder, beside a
        // shared list a teacher put there. Nobody else's file counts.
        using Use = UserDictionary::Use;
        const QString beside = QDir(folder).filePath(UserDictionary::fileName);
        std::unique_ptr<UserDictionary> userDict;
        switch (UserDictionary::standing(beside, user())) {
        case UserDictionary::Standing::Missing:
            if (QFileInfo(folder).isWritable() && !isInstalledFolder(folder))
                userDict = std::make_unique<UserDictionary>(beside, Use::Own, user());
            break;
        case UserDictionary::Standing::Own:
            userDict = std::make_unique<UserDictionary>(beside, Use::Own, user());
            break;
        // userDict stays null here, as it does for a refused file, so the user's own words go to
        // the data folder below.
        case UserDictionary::Standing::Shared:
            m_sharedDict = std::make_unique<UserDictionary>(beside, Use::Shared, user());
            break;
        case UserDictionary::Standing::Refused:
            break;
        }
        if (!userDict) {
            if (m_host.userDataFolder.isEmpty()) {
                // With a shared list the check reads it; adding a word says why it cannot.
                if (!m_sharedDict)
                    reportUnusable(beside);
                return;
            }
            userDict = std::make_unique<UserDictionary>(
                QDir(m_host.userDataFolder).filePath(UserDictionary::fileName), Use::Private,
                user());
        }
        const QString path = userDict->path();
        if (!userDict->ensureExists()) {
            // Left unset, so that the next check tries again.
            reportUnusable(path);
            return;
        }
        // Set only once the file exists, since a set m_userDict ends the search for a place.
        m_userDict = std::move(userDict);
    } else if (!m_userDict->ensureExists()) {
        reportUnusable(m_userDict->path());
        return;
    }
    if (!m_userDict->isReadable())
        report(QCoreApplication::translate("MagicSpeller", "The user dictionary could not be read: %1").arg(
            QDir::toNativeSeparators(m_userDict->path())));
    else if (m_userDict->isTooLarge())
        report(QCoreApplication::translate(
                   "MagicSpeller", "The user dictionary is larger than %1 MB, far too large "
                                   "for a list of words, so its words are not used: %2")
                   .arg(QString::number(UserDictionary::maxSize / (1024 * 1024)),
                        QDir::toNativeSeparators(m_userDict->path())));
}

// Canonical paths are compared, so links and ".." do not hide that a folder lies in the installed
// one.
bool MagicSpeller::isInstalledFolder(const QString &folder) const
{
    if (m_host.installedFolder.isEmpty())
        return false;
    const QString installed = QFileInfo(m_host.installedFolder).canonicalFilePath();
    const QString here = QFileInfo(folder).canonicalFilePath();
    // An empty path, for a folder that does not exist, must not match: with only the slash left,
    // absolute Unix paths would all begin with it. The slash keeps /opt/app2 from counting as
    // inside /opt/app.
    return !installed.isEmpty() && (here == installed || here.startsWith(installed + u'/'));
}

void MagicSpeller::noticeUserDictionaryChanges()
{
    if (m_userDict)
        m_userDict->noticeChanges();
    if (m_sharedDict)
        m_sharedDict->noticeChanges();
}

void MagicSpeller::reportUnusable(const QString &path) const
{
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        report(QCoreApplication::translate("MagicSpeller", "The user dictionary %1 is a folder, not a file.").arg(shown));
    else
        report(QCoreApplication::translate("MagicSpeller", "The user dictionary could not be created: %1").arg(shown));
}

// Writes in the open dictionary's encoding and only to the user's own list, never the shared one.
// Without a user dictionary it fails with the same message.
bool MagicSpeller::appendToUserDictionary(const QString &word)
{
    if (m_userDict && m_userDict->append(word, *m_encoding))
        return true;
    report(QCoreApplication::translate("MagicSpeller", "The word could not be added to the user dictionary."));
    return false;
}
