// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QMenuBar;
class QWidget;

// What a window shows of the program's own words, as a child sees it in a
// translated interface.
namespace InterfaceTexts {

// The folder of the built translations.
QString translationsFolder();

// One text of the program and its translation, as the translation's
// source file (translations/merrivox_<code>.ts) holds them.
struct Message
{
    QString source;
    QString translation;
    bool unfinished;
};
// Every message of that translation, in the file's order; an empty list
// when the file is missing or not well-formed.
QList<Message> messages(const QString &code);

// The texts of a window (title, captions, list rows, tooltips) and of its
// menu bar that are still the English ones under the translation `code`:
// a text counts when it is one of the program's English texts and no text
// of that translation. The voice list holds the voices' own names and is
// left out.
QStringList untranslated(const QWidget &window, const QString &code);

// The access keys used twice in one menu of the bar (the bar's own titles
// are one menu): "Menu: key x for A and B".
QStringList duplicateAccessKeys(const QMenuBar &bar);

} // namespace InterfaceTexts
