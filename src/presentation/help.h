// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "version.h"

#include <QString>

class Dialogs;
class QWidget;

namespace Help {

// The manual, a PDF file in the program's folder; the build makes it there.
inline QString manualFileName()
{
    return QStringLiteral(MERRIVOX_MANUAL_NAME);
}

// The manual in a language, beside the English one: its name with the
// language's code before ".pdf" ("... 1_8.fr.pdf", "... 1_8.en_GB.pdf").
QString manualFileName(const QString &languageCode);

// Opens the manual in the program's folder with the desktop's PDF viewer, or
// tells the user it was not found when it is missing or will not open. The
// manual in the interface's language comes first when there is one (for
// "en_GB", also one for "en"); else the English one.
void openManual(Dialogs &dialogs, QWidget *parent, const QString &programFolder,
                const QString &languageCode = {});

} // namespace Help
