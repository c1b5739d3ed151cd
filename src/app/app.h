// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/qtdialogs.h"
#include "speechengine/audiooutput.h"

#include <QApplication>

#include <memory>
#include <optional>

class WindowMain;

// The application object: brings the program up and holds the one main
// window for the life of the process.
class App final : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    App(int &argc, char **argv);
    ~App() override;

    // Answers what needs no window (--help, --version, a mistake) before
    // anything asks for a display, and returns the exit code; nothing when
    // the program is to start. A self-check with no display is then made
    // to run offscreen.
    static std::optional<int> answerBeforeDisplay(int argc, char **argv);

    // While this lives (around making the application object), a display
    // that cannot be had ends the program with one line on standard error
    // and exit code 1, where Qt would abort; what Qt says meanwhile is held,
    // and said when a display was found.
    class DisplayNeeded final
    {
    public:
        DisplayNeeded();
        ~DisplayNeeded();
        Q_DISABLE_COPY_MOVE(DisplayNeeded)
    };

    // Reads the command line; then creates and opens the main window and
    // runs until it closes, or answers --self-check.
    int run();

private:
    // Opens the main window as a start would, but asking nothing, playing
    // nothing and leaving the user's settings alone; then checks the seven
    // dictionaries, the manual and the speech. One line per item on standard
    // output; 0 when everything is there, 1 otherwise.
    int selfCheck();

    QtDialogs m_dialogs;
    // Silence played on the device while the splash is up.
    std::unique_ptr<AudioOutput> m_audioWarmUp;
    std::unique_ptr<WindowMain> m_windowMain;
};
