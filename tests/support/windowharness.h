// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/windowmain.h"
#include "recordingspeechengine.h"
#include "scripteddialogs.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A main window opened with scripted dialogs and recording speech engines,
// keeping its preferences in a folder of its own.
struct WindowHarness
{
    static QList<SpeechVoice> threeVoices()
    {
        return {
            {QStringLiteral("gmw/en-US"), QStringLiteral("English (America)"), QStringLiteral("en-us")},
            {QStringLiteral("roa/fr"), QStringLiteral("French (France)"), QStringLiteral("fr-fr")},
            {QStringLiteral("gmw/de"), QStringLiteral("German"), QStringLiteral("de")},
        };
    }

    // With a translations folder, the window finds the program's
    // translations there, and speaks the desktop's language (LANG...).
    explicit WindowHarness(RecordingSpeechEngine::Setup setup = {1, true, threeVoices(), true},
                           const QString &translations = {})
        : log(std::make_shared<RecordingSpeechEngine::Log>())
        , translationsLinked(translations.isEmpty()
                             || QFile::link(translations,
                                            programDir.filePath(QStringLiteral("translations"))))
        , window(WindowMain::Services{dialogs, RecordingSpeechEngine::factory(setup, log), 1,
                                     prefsDir.path(), programDir.path(),
                                     programDir.filePath(QStringLiteral("userdata"))})
    {}

    RecordingSpeechEngine &engine() { return static_cast<RecordingSpeechEngine &>(*window.w); }

    // A window over folders that already hold settings (a restart), with
    // the three voices.
    static std::unique_ptr<WindowMain> over(ScriptedDialogs &dialogs, const QString &prefsFolder,
                                            const QString &programFolder)
    {
        return std::make_unique<WindowMain>(WindowMain::Services{
            dialogs,
            RecordingSpeechEngine::factory({1, true, threeVoices(), true},
                                           std::make_shared<RecordingSpeechEngine::Log>()),
            1, prefsFolder, programFolder, programFolder + QStringLiteral("/userdata")});
    }

    QTemporaryDir prefsDir;
    // The program's folder: "Dict" is for the test to make.
    QTemporaryDir programDir;
    ScriptedDialogs dialogs;
    std::shared_ptr<RecordingSpeechEngine::Log> log;
    bool translationsLinked;
    WindowMain window;
};
