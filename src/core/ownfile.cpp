// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ownfile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OwnFile {

namespace {

// A link count other than 1 means the same file also has another name, so it is refused. Mode 0444
// gives ReadOnly, 0644 gives Own.
Standing standingOf(const struct stat &file, uint user)
{
    if (!S_ISREG(file.st_mode) || file.st_uid != user || file.st_nlink != 1)
        return Standing::Refused;
    return file.st_mode & S_IWUSR ? Standing::Own : Standing::ReadOnly;
}

} // namespace

Standing standing(const QString &path)
{
    return standing(path, uint(::geteuid()));
}

Standing standing(const QString &path, uint user)
{
    struct stat file = {};
    // lstat describes a symbolic link itself, which then fails the regular-file test. An error
    // other than ENOENT is Refused, so write() doesn't take an unreadable place for a free one.
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0)
        return errno == ENOENT ? Standing::Missing : Standing::Refused;
    return standingOf(file, user);
}

Stamp stamp(const QString &path)
{
    struct stat file = {};
    if (::lstat(QFile::encodeName(path).constData(), &file) != 0)
        return {};
    // One count of nanoseconds: 2 s and 5 ns become 2,000,000,005.
    return {true, qint64(file.st_size),
            qint64(file.st_mtim.tv_sec) * 1'000'000'000 + file.st_mtim.tv_nsec,
            quint64(file.st_dev), quint64(file.st_ino)};
}

int openNoFollow(const char *path, int flags, unsigned mode)
{
    return ::open(path, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode));
}

std::optional<QByteArray> read(const QString &path, qint64 maxBytes)
{
    const int fd = openNoFollow(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes;
    struct stat file = {};
    // Asking the descriptor, not the path, ties the checks to the very file that is read, even if
    // the name is replaced meanwhile.
    if (::fstat(fd, &file) == 0 && standingOf(file, uint(::geteuid())) != Standing::Refused
        && file.st_size <= maxBytes) {
        // QFile leaves a descriptor it was handed open, hence the close below.
        QFile reader;
        if (reader.open(fd, QIODevice::ReadOnly)) {
            // The file may have grown since it was measured.
            QByteArray read = reader.read(maxBytes + 1);
            // With maxBytes 100, a 101st byte shows the file is too long, and nothing is returned.
            if (read.size() <= maxBytes && reader.error() == QFileDevice::NoError)
                bytes = std::move(read);
        }
    }
    ::close(fd);
    return bytes;
}

bool write(const QString &path, const QByteArray &bytes)
{
    const Standing now = standing(path);
    if (now != Standing::Own && now != Standing::Missing)
        return false;
    // The bytes go to a temporary file that commit() renames into place, so a failed step leaves
    // the old file whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace OwnFile
