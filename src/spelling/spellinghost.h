// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>
#include <functional>

// Shows the user one message; the window connects it to a message box.
using SpellingReporter = std::function<void(const QString &message)>;

// What the spell checker needs from the program around it.
struct SpellingHost
{
    SpellingReporter report;
    // The main screen's size, for where the spell-check dialog opens.
    std::function<QSize()> mainScreenSize;
    // Where a dictionary is looked for when it is not in "Dict"; empty: nowhere.
    QString programFolder;
    // Where the user dictionary goes when the dictionary's folder is read-only.
    QString userDataFolder;
    // The installed program's own folder: a user dictionary already there is
    // read as anywhere, but none is made in it. Empty: none.
    QString installedFolder;
};
