#pragma once

#include "mainwindow/windowmain.h"
#include "recordingspeechengine.h"
#include "scripteddialogs.h"

#include <memory>

// A main window opened with scripted dialogs and recording speech engines.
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
        , window(WindowMain::Services{dialogs, RecordingSpeechEngine::factory(setup, log), 1})
    {}

    RecordingSpeechEngine &engine() { return static_cast<RecordingSpeechEngine &>(*window.w); }

    ScriptedDialogs dialogs;
    std::shared_ptr<RecordingSpeechEngine::Log> log;
    WindowMain window;
};
