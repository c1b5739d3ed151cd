#include "mainwindow/windowmain.h"

#include "platform/dialogs.h"
#include "platform/textarea.h"
#include "presentation/maker.h"
#include "presentation/windowsplash.h"
#include "speech/readaloud.h"

#include <QCloseEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

WindowMain::WindowMain(Services services)
    : ElasticWindow(services.dialogs)
    , m_services(std::move(services))
{
    setWindowTitle(QStringLiteral("Merrivox"));
    QPalette p = content()->palette();
    p.setColor(QPalette::Window, QColor(255, 248, 245));
    content()->setPalette(p);
    content()->setAutoFillBackground(true);

    createControls();
    m_readAloud = std::make_unique<ReadAloud>(ReadAloud::Window{
        *EditFieldMemo, *TimerMain, *ListboxHighlightText, *ListboxVoices, *SliderTalkSpeed, w,
        Voices, m_services.newSpeechEngine});
    wireEvents();

    setContentSize(DesignSize);
    setContentMinimumSize(MinimumSize);
    setMaximumSize(32000, 32000);
}

WindowMain::~WindowMain() = default;

void WindowMain::wireEvents()
{
    connect(PushButtonQuit, &QPushButton::clicked, this, &QWidget::close);

    connect(PushButtonReadFromStart, &QPushButton::clicked, this, &WindowMain::ReadFromStart);
    connect(PushButtonReadFromCursor, &QPushButton::clicked, this, &WindowMain::ReadFromCursor);
    connect(PushButtonStop, &QPushButton::clicked, this, &WindowMain::StopReading);
    connect(PushButtonSaveSoundfile, &QPushButton::clicked, this, &WindowMain::SaveToSound);
    connect(TimerMain, &QTimer::timeout, this, &WindowMain::TimerMain_Action);

    connect(ListboxVoices, &QListWidget::itemSelectionChanged, this,
            &WindowMain::ListboxVoices_Change);
    connect(SliderTalkSpeed, &QSlider::valueChanged, this,
            &WindowMain::SliderTalkSpeed_ValueChanged);
    connect(ListboxHighlightText, &QListWidget::itemSelectionChanged, this,
            &WindowMain::ListboxHighlightText_Change);
}

void WindowMain::Event_Open()
{
    hide();
    {
        WindowSplash splash(m_services.splashTickMs);
        splash.exec();
    }
    show();
    showMaximized();

    w = m_services.newSpeechEngine();
    if (w->Handle() == 0) {
        m_services.dialogs.messageBox(
            this, QStringLiteral("Speech is not installed! Please go to ") + Maker::webAddress()
                      + QStringLiteral(" for instructions on how to install speech on this computer."));
        emit quitRequested();
    }
    ListVoicesIntoListbox();

    setWindowTitle(QStringLiteral("Merrivox - Untitled.txt"));

    // The saved preferences are applied here, with StartingUp true while
    // they are, then the window is redrawn.
    update();

    TimerMain->stop();
}

void WindowMain::ListVoicesIntoListbox()
{
    if (!w->ListVoices())
        return;
    while (const auto voice = w->NextVoice()) {
        ListboxVoices->addItem(voice->Description());
        Voices.append(*voice);
    }
}

void WindowMain::Event_Opened()
{
    // The document opens at the slider's font size, not a scaled one.
    EditFieldMemo->setTextSize(SliderFontSize->value());
}

void WindowMain::Event_Resized()
{
    EditFieldMemo->setTextSize(SliderFontSize->value());
}

void WindowMain::closeEvent(QCloseEvent *event)
{
    // The unsaved-changes check will be offered the close request here.
    ElasticWindow::closeEvent(event);
    if (event->isAccepted())
        Event_Close();
}

void WindowMain::Event_Close()
{
    emit quitRequested();
}
