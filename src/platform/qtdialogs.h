// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

// The system's own dialogs, through Qt.
class QtDialogs final : public Dialogs
{
public:
    void messageBox(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter) override;
    // Empty when cancelled; the first "*.ext" in the filter completes a bare name.
    QString saveFileName(QWidget *parent, const QString &suggestedName,
                         const QString &filter) override;
    std::optional<QColor> pickColor(QWidget *parent, const QColor &initial,
                                    const QString &prompt) override;
    // True is not final: for a local file, failedLater may still run after the return, when
    // xdg-open crashes or exits nonzero, so whatever it captures must outlive the call.
    bool openUrl(const QUrl &url, std::function<void()> failedLater = {}) override;
    bool pageSetup(QWidget *parent, QPrinter &printer) override;
    bool printDialog(QWidget *parent, QPrinter &printer) override;
};
