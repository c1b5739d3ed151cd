// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mainwindow/windowmain.h"
#include "recordingspeechengine.h"
#include "scripteddialogs.h"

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

    explicit WindowHarness(RecordingSpeechEngine::Setup setup = {1, true, threeVoices(), true})
        : log(std::make_shared<RecordingSpeechEngine::Log>())
        , window(WindowMain::Services{dialogs, RecordingSpeechEngine::factory(setup, log), 1,
                                     prefsDir.path(), programDir.path(),
                                     programDir.filePath(QStringLiteral("userdata"))})
    {}

    RecordingSpeechEngine &engine() { return static_cast<RecordingSpeechEngine &>(*window.w); }

    QTemporaryDir prefsDir;
    // The program's folder: "Dict" is for the test to make.
    QTemporaryDir programDir;
    ScriptedDialogs dialogs;
    std::shared_ptr<RecordingSpeechEngine::Log> log;
    WindowMain window;
};
