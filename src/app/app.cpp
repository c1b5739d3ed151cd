#include "app/app.h"

#include "mainwindow/windowmain.h"
#include "platform/espeakspeechengine.h"
#include "presentation/pictures.h"

#include <QFontDatabase>
#include <QIcon>

App::App(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Merrivox"));
    setOrganizationName(QStringLiteral("Merrivox"));
    setApplicationVersion(QStringLiteral("1.8.0"));
    setDesktopFileName(QStringLiteral("merrivox"));
    setWindowIcon(QIcon(Pictures::Merrivox_Icon_GreenSm()));

    // The captions were laid out for a sans-serif of Arial's widths; wider
    // desktop fonts would cut "Speaking Speed:" short.
    const QString family = QStringLiteral("Liberation Sans");
    if (QFontDatabase::families().contains(family)) {
        QFont f = font();
        f.setFamily(family);
        setFont(f);
    }
}

App::~App() = default;

int App::run()
{
    WindowMain::Services services{
        m_dialogs,
        [] { return std::make_unique<EspeakSpeechEngine>(); },
        1000,
        {},
        {},
        {},
    };
    m_windowMain = std::make_unique<WindowMain>(std::move(services));
    // So that the first read starts as soon as the later ones.
    m_audioWarmUp = AudioOutput::warmUp();
    // Queued, so that a quit asked for while the window opens takes effect
    // once the event loop runs.
    connect(m_windowMain.get(), &WindowMain::quitRequested, this, &QCoreApplication::quit,
            Qt::QueuedConnection);
    m_windowMain->Open();
    // A file given by the desktop ("Open With Merrivox") opens once the
    // window is up, as Open would open it.
    if (const QStringList args = arguments(); args.size() > 1)
        m_windowMain->OpenDocumentFile(args.at(1));
    return exec();
}
