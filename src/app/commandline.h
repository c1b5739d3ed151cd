// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What the command line asks for. Everything after "--" is a file; before
// it, an argument that is none of the program's options is a file when a file
// of that name exists (so "-story.txt" opens), and a mistake otherwise.
struct CommandLine
{
    QStringList options; // as given: "--help", "-v", "--self-check", ...
    QStringList files;
    // The first argument that is neither an option nor an existing file.
    QString unknown;

    static CommandLine parse(const QStringList &arguments,
                             const std::function<bool(const QString &)> &fileExists);
};
