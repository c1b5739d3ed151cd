// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

// The file types of documents: Open filters on text files of these
// extensions; Save As offers one type of its own.
namespace FileTypesMain {

inline QString TextFilter()
{
    return QStringLiteral("text/plain (*.asc *.ascii *.bas *.c *.class *.cp *.cpp *.h *.hp *.hpp "
                          "*.i3 *.java *.m2 *.m3 *.mak *.text *.txt)");
}

inline QString SaveAsFilter()
{
    return QCoreApplication::translate("FileTypesMain", "Text File (*.txt)");
}

inline QString SaveAsExtension()
{
    return QStringLiteral(".txt");
}

} // namespace FileTypesMain
