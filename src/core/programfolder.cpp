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
    // MERRIVOX_DATA_FROM_BIN is the installed data folder seen from the
    // installed executable's folder, e.g. "../share/merrivox".
    const QString installed =
        QDir::cleanPath(executableFolder % u'/' % QStringLiteral(MERRIVOX_DATA_FROM_BIN));
    if (QFileInfo(installed).isDir())
        return installed;
    return executableFolder;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) % u"/Merrivox"_s;
}
