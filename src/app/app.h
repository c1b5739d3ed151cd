#pragma once

#include "platform/audiooutput.h"
#include "platform/qtdialogs.h"

#include <QApplication>

#include <memory>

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

    // Creates and opens the main window, then runs until it closes.
    int run();

private:
    QtDialogs m_dialogs;
    // Silence played on the device while the splash is up.
    std::unique_ptr<AudioOutput> m_audioWarmUp;
    std::unique_ptr<WindowMain> m_windowMain;
};
