// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/dialogs.h"

#include <QColor>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <utility>

// Answers the program's questions from a script and records what it was asked.
// An unscripted file dialog is cancelled; an unscripted colour pick, page
// setup or print dialog too. A confirmed print dialog always prints to a PDF
// file, never to a printer: to printToPdf, or nowhere when that is empty.
class ScriptedDialogs final : public Dialogs
{
public:
    void messageBox(QWidget *parent, const QString &text) override;
    bool askYesNo(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &suggestedName,
                         const QString &filter) override;
    std::optional<QColor> pickColor(QWidget *parent, const QColor &initial,
                                    const QString &prompt) override;
    bool openUrl(const QUrl &url, std::function<void()> failedLater = {}) override;
    bool pageSetup(QWidget *parent, QPrinter &printer) override;
    bool printDialog(QWidget *parent, QPrinter &printer) override;

    // Script
    std::deque<QString> fileAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    std::deque<bool> yesNoAnswers; // unscripted: No
    bool openUrlSucceeds = true;
    // The desktop's opener starts, then finds nothing to show the file with.
    bool openUrlFailsLater = false;
    std::deque<bool> pageSetupAnswers;
    std::deque<bool> printAnswers;
    QString printToPdf;

    // Record
    QStringList messages;
    QStringList questions;
    // Each colour picker shown: the colour it started from and its prompt.
    QList<std::pair<QColor, QString>> colorPicks;
    QStringList fileTitles;
    QStringList fileFilters;
    QStringList suggestedNames;
    QList<QUrl> openedUrls;
    int pageSetupsShown = 0;
    int printDialogsShown = 0;
};
