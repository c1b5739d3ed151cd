#pragma once

#include "platform/dialogs.h"

#include <QStringList>
#include <QUrl>

#include <deque>

// Answers the program's questions from a script and records what it was asked.
// An unscripted file dialog is cancelled; an unscripted colour pick too.
class ScriptedDialogs final : public Dialogs
{
public:
    void messageBox(QWidget *parent, const QString &text) override;
    QString openFileName(QWidget *parent, const QString &title, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &suggestedName,
                         const QString &filter) override;
    std::optional<QColor> pickColor(QWidget *parent, const QColor &initial) override;
    bool openUrl(const QUrl &url) override;

    // Script
    std::deque<QString> fileAnswers;
    std::deque<std::optional<QColor>> colorAnswers;
    bool openUrlSucceeds = true;

    // Record
    QStringList messages;
    QStringList fileTitles;
    QStringList fileFilters;
    QStringList suggestedNames;
    QList<QUrl> openedUrls;
};
