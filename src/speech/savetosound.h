// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/speechengine.h"

#include <memory>

class Dialogs;
class ReadAloud;
class TextArea;
class QWidget;

// Speaks the whole text into a WAV file the user chooses, with a notice that
// shows the progress and whose close box cancels. A read under way waits
// meanwhile and goes on afterwards with the fresh engine made here.
class SaveToSoundCommand final
{
public:
    struct Window
    {
        QWidget &window;
        TextArea &EditFieldMemo;
        std::unique_ptr<SpeechEngine> &w;
        ReadAloud &reading;
        Dialogs &dialogs;
    };

    explicit SaveToSoundCommand(Window window);

    void run();

private:
    Window m_window;
};
