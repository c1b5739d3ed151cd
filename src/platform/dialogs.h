// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QUrl;
class QWidget;

// Everything that asks the user through the system goes through this seam:
// the program uses QtDialogs, tests a scripted implementation that answers
// and records.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A modal message box with one text and an OK button.
    virtual void messageBox(QWidget *parent, const QString &text) = 0;
    // A modal question with Yes and No; true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &text) = 0;

    // File dialogs; an empty string when the user cancels.
    // filter uses Qt's syntax, e.g. "Text File (*.txt)"; a name typed
    // without an extension gets the filter's.
    virtual QString openFileName(QWidget *parent, const QString &title, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &suggestedName,
                                 const QString &filter) = 0;

    // The save dialog, then the extension (".txt") added to a name that has
    // none. A dialog asks before replacing the name the user typed; when the
    // extension is added here and a file of that name exists, this asks the
    // same question, and an answer of No ends with an empty string.
    QString saveFileNameWithExtension(QWidget *parent, const QString &suggestedName,
                                      const QString &filter, const QString &extension);

    // The colour picker with its prompt; nothing when cancelled.
    virtual std::optional<QColor> pickColor(QWidget *parent, const QColor &initial,
                                            const QString &prompt) = 0;

    // Opens a file or web address with the desktop; false when that failed.
    // Where the desktop's opener starts and only later finds that nothing can
    // show the file, failedLater is called then (once).
    virtual bool openUrl(const QUrl &url, std::function<void()> failedLater = {}) = 0;

    // The page-setup and print dialogs for the printer, which they change;
    // true when the user confirmed.
    virtual bool pageSetup(QWidget *parent, QPrinter &printer) = 0;
    virtual bool printDialog(QWidget *parent, QPrinter &printer) = 0;
};
