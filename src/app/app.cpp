#include "app/app.h"

#include "mainwindow/windowmain.h"
#include "platform/espeakspeechengine.h"

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Merrivox"));
    setOrganizationName(QStringLiteral("Merrivox"));
    setApplicationVersion(QStringLiteral("1.8.0"));
    setApplicationDisplayName(QStringLiteral("Merrivox"));
    setDesktopFileName(QStringLiteral("merrivox"));
}

App::~App() = default;

int App::run()
{
    WindowMain::Services services{
        m_dialogs,
        [] { return std::make_unique<EspeakSpeechEngine>(); },
    };
    m_windowMain = std::make_unique<WindowMain>(std::move(services));
    // Queued, so that a quit asked for while the window opens takes effect
    // once the event loop runs.
    connect(m_windowMain.get(), &WindowMain::quitRequested, this, &QCoreApplication::quit,
            Qt::QueuedConnection);
    m_windowMain->Open();
    return exec();
}
