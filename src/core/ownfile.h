// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The program's own files in the user's folders (Merrivox.ini, the user's
// words) are the user's alone: a regular file the user owns, under one name.
// Something else at that name (a symbolic link, a second name of someone
// else's file, a pipe, a folder) is never read through nor written over.
namespace OwnFile {

enum class Standing {
    Missing,  // nothing there: ours to make
    Own,      // the user's own regular file, with no other name
    ReadOnly, // the user's own, but not writable: read, never replaced
    Refused,  // anything else
};

// user: whose the file must be (the user the program runs as by default).
Standing standing(const QString &path);
Standing standing(const QString &path, uint user);

// Which file is at the name, as far as a change of it can be told: a file
// saved by rename is a new inode, an edit in place a new size or time.
struct Stamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const Stamp &) const = default;
};
Stamp stamp(const QString &path);

// open(2) that never follows a link at the name and never waits on a pipe;
// the descriptor, or -1.
int openNoFollow(const char *path, int flags, unsigned mode = 0);

// The file's bytes when its standing is Own or ReadOnly and it holds at most
// maxBytes; nothing otherwise. Opened without following a link or waiting on
// a pipe, and checked on the open file itself.
std::optional<QByteArray> read(const QString &path, qint64 maxBytes);

// Replaces the file whole, atomically, when its standing is Own or Missing
// (made with the user's umask). False when it was not written.
bool write(const QString &path, const QByteArray &bytes);

} // namespace OwnFile
