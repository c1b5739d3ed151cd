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

// Opens the manual in the program's folder with the desktop's PDF viewer, or
// tells the user it was not found when it is missing or will not open.
void openManual(Dialogs &dialogs, QWidget *parent, const QString &programFolder);

} // namespace Help
