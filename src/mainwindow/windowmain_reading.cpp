// The main window's reading commands and the voice, speed and highlight
// choices. Reading itself lives in speech/readaloud.
#include "mainwindow/windowmain.h"

#include "platform/dialogs.h"
#include "platform/textarea.h"
#include "speech/filetypessound.h"
#include "speech/readaloud.h"
#include "speech/windowsavingsound.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <QLabel>
#include <QListWidget>
#include <QSlider>

void WindowMain::ReadFromStart()
{
    m_readAloud->ReadFromStart();
}

void WindowMain::ReadFromCursor()
{
    m_readAloud->ReadFromCursor();
}

void WindowMain::StopReading()
{
    m_readAloud->StopReading();
}

void WindowMain::TimerMain_Action()
{
    m_readAloud->TimerMain_Action();
}

void WindowMain::SaveToSound()
{
    m_readAloud->FreshEngine();
    const QString text = EditFieldMemo->Text();

    QString path = m_services.dialogs.saveFileName(this, QStringLiteral("untitled.wav"),
                                                   FileTypesSound::WAVFilter());
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += FileTypesSound::WAVExtension();

    WindowSavingSound notice(this);
    notice.show();
    notice.repaint();

    // The notice keeps the window from taking input while the file is
    // written, but a read that was under way must not go on meanwhile: its
    // ticks resume, with the engine made here, once the file is done.
    const bool reading = m_readAloud->ComputerRead;
    TimerMain->stop();
    const bool saved = w->SpeakFile(path, text, 0, false, [&notice](qint64 done, qint64 total) {
        notice.setProgress(done, total);
        QApplication::processEvents();
        return !notice.cancelled();
    });
    const bool cancelled = notice.cancelled();
    notice.hide();
    if (reading)
        TimerMain->start();

    if (!saved && !cancelled)
        m_services.dialogs.messageBox(this, QStringLiteral("Unable To Save The Sound File"));
}

void WindowMain::ListboxVoices_Change()
{
    SavePrefs();
}

void WindowMain::ListboxHighlightText_Change()
{
    SavePrefs();
}

void WindowMain::SliderTalkSpeed_ValueChanged()
{
    StaticTextSpeekingSpeedNumber->setText(QString::number(SliderTalkSpeed->value()));
    SavePrefs();
}

void WindowMain::MenuIncreaseSpeed_Action()
{
    SliderTalkSpeed->setValue(SliderTalkSpeed->value() + 1);
    StaticTextSpeekingSpeedNumber->setText(QString::number(SliderTalkSpeed->value()));
}

void WindowMain::MenuDecreaseSpeed_Action()
{
    SliderTalkSpeed->setValue(SliderTalkSpeed->value() - 1);
    StaticTextSpeekingSpeedNumber->setText(QString::number(SliderTalkSpeed->value()));
}

void WindowMain::MenuHighlightSentence_Action()
{
    ListboxHighlightText->setCurrentRow(0);
}

void WindowMain::MenuHighlightWord_Action()
{
    ListboxHighlightText->setCurrentRow(1);
}

void WindowMain::MenuNoHighlight_Action()
{
    ListboxHighlightText->setCurrentRow(2);
}
