// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString programFolder()
{
    return programFolderOf(QCoreApplication::applicationDirPath());
}

QString programFolderOf(const QString &executableFolder)
{
    // An empty answer means no installed data folder was found, and the executable's own folder
    // serves instead.
    const QString installed = installedDataFolderOf(executableFolder);
    return installed.isEmpty() ? executableFolder : installed;
}

QString executableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Without the application object, the link in /proc is resolved to the real executable and its
    // file name dropped: /usr/bin/merrivox gives /usr/bin.
    return QFileInfo(QFileInfo(u"/proc/self/exe"_s).canonicalFilePath()).absolutePath();
}

QString installedDataFolder()
{
    return installedDataFolderOf(executableFolder());
}

QString installedDataFolderOf(const QString &executableFolder)
{
    // MERRIVOX_DATA_FROM_BIN is the installed data folder seen from the
    // installed executable's folder, e.g. "../share/merrivox".
    const QString installed =
        QDir::cleanPath(executableFolder % u'/' % QStringLiteral(MERRIVOX_DATA_FROM_BIN));
    // With the example value, /usr/bin becomes /usr/share/merrivox. Only an existing folder
    // counts, which is how a build tree is told apart.
    return QFileInfo(installed).isDir() ? installed : QString();
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) % u"/Merrivox"_s;
}
