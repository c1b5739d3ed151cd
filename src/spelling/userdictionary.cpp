// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/userdictionary.h"

#include "core/ownfile.h"
#include "core/textencoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// In the user's own data folder (or a file the user named) any regular file
// counts, whatever its mode: an older umask may have left it group-writable.
// Beside the dictionaries no file that others may write counts.
UserDictionary::Standing standingOf(const struct stat &file, uint folderOwner, uint user,
                                    bool privateFolder = false)
{
    using Standing = UserDictionary::Standing;
    // A second name of a file may be anyone's file, made to look like ours.
    if (!S_ISREG(file.st_mode) || file.st_nlink != 1)
        return Standing::Refused;
    if (privateFolder)
        return Standing::Own;
    if (file.st_mode & (S_IWGRP | S_IWOTH))
        return Standing::Refused;
    if (file.st_uid == user)
        return Standing::Own;
    if (file.st_uid == 0 || file.st_uid == folderOwner)
        return Standing::Shared;
    return Standing::Refused;
}

uint folderOwnerOf(const QString &path)
{
    struct stat folder = {};
    const QByteArray name = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::stat(name.constData(), &folder) == 0 ? uint(folder.st_uid) : 0;
}

} // namespace

UserDictionary::Standing UserDictionary::standing(const QString &path, uint user)
{
    struct stat file = {};
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0)
        return errno == ENOENT ? Standing::Missing : Standing::Refused;
    return standingOf(file, folderOwnerOf(path), user);
}

uint UserDictionary::currentUser()
{
    return uint(::geteuid());
}

UserDictionary::UserDictionary(QString path, Use use, uint user)
    : m_path(std::move(path))
    , m_fsPath(QFile::encodeName(m_path).toStdString())
    , m_use(use)
    , m_user(user)
{}

bool UserDictionary::mayRead(int fd) const
{
    struct stat file = {};
    if (::fstat(fd, &file) != 0)
        return false;
    const Standing now =
        standingOf(file, folderOwnerOf(m_path), m_user, m_use == Use::Private);
    return m_use == Use::Shared ? now == Standing::Shared : now == Standing::Own;
}

bool UserDictionary::ensureExists() const
{
    const QFileInfo info(m_path);
    if (m_use == Use::Shared || info.exists() || info.isSymLink())
        return info.isFile() && !info.isSymLink();
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    const int fd = OwnFile::openNoFollow(m_fsPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return QFileInfo(m_path).isFile(); // made by someone else meanwhile
}

bool UserDictionary::isReadable() const
{
    const int fd = OwnFile::openNoFollow(m_fsPath.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool readable = mayRead(fd);
    ::close(fd);
    return readable;
}

bool UserDictionary::isTooLarge() const
{
    struct stat file = {};
    return ::lstat(m_fsPath.c_str(), &file) == 0 && file.st_size > maxSize;
}

UserDictionary::Stamp UserDictionary::stamp() const
{
    const QFileInfo info(m_path);
    if (!info.isFile())
        return {};
    Stamp s;
    std::error_code error;
    // Qt gives the time in milliseconds only.
    s.modified = std::filesystem::last_write_time(m_fsPath, error);
    if (error)
        return {};
    s.exists = true;
    s.size = info.size();
    // A file saved by rename (QSaveFile, most editors) is a new file: a new
    // inode where there are inodes, and a new birth time, which also covers
    // an inode number that two quick saves handed back.
    s.born = info.birthTime();
    struct stat st;
    if (::stat(m_fsPath.c_str(), &st) == 0) {
        s.device = quint64(st.st_dev);
        s.inode = quint64(st.st_ino);
    }
    return s;
}

void UserDictionary::read(const Stamp &now)
{
    QByteArray bytes;
    QFile file;
    const int fd = now.exists ? OwnFile::openNoFollow(m_fsPath.c_str(), O_RDONLY) : -1;
    const bool readable =
        fd >= 0 && mayRead(fd) && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (readable) {
        // What it holds now, within the bound: a file still growing differs
        // from its stamp and is read again.
        if (const qint64 size = file.size(); size <= maxSize)
            bytes = file.read(size);
    } else if (fd >= 0) {
        ::close(fd);
    }
    // A file that is there but could not be read is tried again next time.
    m_stamp = readable ? now : Stamp{};
    if (bytes != m_bytes) {
        m_bytes = std::move(bytes);
        m_encoding = nullptr; // decoded at the next lookup
    }
    m_read = true;
}

const WordList &UserDictionary::words(const TextEncoding &encoding)
{
    if (!m_read)
        read(stamp());
    if (m_encoding != &encoding) {
        m_words = WordList(encoding.decode(m_bytes));
        m_encoding = &encoding;
    }
    return m_words;
}

void UserDictionary::noticeChanges()
{
    if (!m_read)
        return; // the first lookup reads it
    if (const Stamp now = stamp(); now != m_stamp)
        read(now);
}

bool UserDictionary::append(QStringView word, const TextEncoding &encoding, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (word.isEmpty())
        return fail(u"the word is empty"_s);
    for (const QChar c : word) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return fail(u"a word cannot hold a line break or a control character"_s);
    }
    const std::optional<QByteArray> bytes = encoding.encode(word);
    if (!bytes)
        return fail(u"the dictionary's encoding (%1) cannot hold the word"_s.arg(encoding.name()));

    if (m_use == Use::Shared)
        return fail(u"words are not added to a shared list"_s);
    // Only to the user's own regular file, whatever was put at its name.
    const int fd = OwnFile::openNoFollow(m_fsPath.c_str(), O_RDWR | O_APPEND);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    QFile file;
    if (!mayRead(fd) || !file.open(fd, QIODevice::ReadWrite | QIODevice::Append,
                                   QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(u"the file is not the user's own"_s);
    }

    QByteArray line;
    // A last line without its line end would run into the new word.
    if (const qint64 size = file.size(); size > 0) {
        char last = 0;
        if (::pread(fd, &last, 1, size - 1) == 1 && last != '\n' && last != '\r')
            line += '\n';
    }
    line += *bytes;
    line += '\n';
    const qint64 before = file.size();
    const bool written = file.write(line) == line.size() && file.flush();
    if (!written) {
        const QString reason = file.errorString();
        file.resize(before);
        return fail(reason);
    }
    file.close();
    m_read = false;
    return true;
}
