// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Pictures of the program's real windows for the manual, drawn offscreen and
// named as the manual's pages name them.
struct Screenshots
{
    QMap<QString, QImage> pictures;
    // What went wrong; the manual is not made when anything did.
    QStringList problems;
};

// dictionaryFolder holds the spelling dictionaries; nothing is written there.
Screenshots takeScreenshots(const QString &dictionaryFolder);
