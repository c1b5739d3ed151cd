// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfont.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

void useProgramFont()
{
    const QString family = QStringLiteral("Liberation Sans");
    if (QFontDatabase::families().contains(family)) {
        // A copy of the current application font keeps its size and weight, so that only the
        // family is replaced.
        QFont font = QApplication::font();
        font.setFamily(family);
        QApplication::setFont(font);
    }
}
