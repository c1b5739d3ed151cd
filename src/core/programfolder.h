// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// "The program's folder", where Dict/, the manual and the pictures live: the
// executable's own folder in a build tree, <prefix>/share/merrivox when
// installed as <prefix>/bin/merrivox. Needs the application object.
QString programFolder();
// The same for an executable in that folder.
QString programFolderOf(const QString &executableFolder);

// The folder of the running executable, with or without the application
// object.
QString executableFolder();

// The program's folder when it is installed (the package's own files, which
// the program never adds to, even run by the administrator); empty in a
// build tree.
QString installedDataFolder();
QString installedDataFolderOf(const QString &executableFolder);

// The user's own data folder for Merrivox (~/.local/share/Merrivox on Linux),
// for the user dictionary when the dictionaries' folder is read-only.
QString userDataFolder();
