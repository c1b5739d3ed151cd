// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/savetosound.h"

#include "platform/dialogs.h"
#include "platform/textarea.h"
#include "speech/filetypessound.h"
#include "speech/readaloud.h"
#include "speech/windowsavingsound.h"
#include "speechengine/speechrate.h"
#include "speechengine/wavwriter.h"

#include <QCoreApplication>
#include <QApplication>
#include <QFileInfo>

SaveToSoundCommand::SaveToSoundCommand(Window window)
    : m_window(window)
{}

void SaveToSoundCommand::run()
{
    // The read waits on every way out of here, and goes on as it was.
    ReadAloud &reading = m_window.reading;
    reading.suspend();
    struct Resume
    {
        ReadAloud &reading;
        ~Resume() { reading.resume(); }
    } resume{reading};

    reading.FreshEngine();
    const QString text = m_window.EditFieldMemo.Text();
    // Said before anything is asked or written: one WAV file holds at most
    // about 27 hours of sound.
    const double bytes = longestSpokenSeconds(text.size(), m_window.w->Rate()) * 22050 * 2;
    if (bytes > double(WavWriter::MaxDataBytes)) {
        m_window.dialogs.messageBox(
            &m_window.window,
            QCoreApplication::translate("SaveToSound", "This Text Is Too Long To Save As Sound"));
        return;
    }

    const QString path = m_window.dialogs.saveFileNameWithExtension(
        &m_window.window, QCoreApplication::translate("SaveToSoundCommand", "untitled.wav"), FileTypesSound::WAVFilter(),
        FileTypesSound::WAVExtension());
    if (path.isEmpty())
        return;

    // The notice keeps the window from taking input while the file is written.
    WindowSavingSound notice(&m_window.window);
    notice.show();
    notice.repaint();
    const bool saved = m_window.w->SpeakFile(path, text, 0, false, [&notice](qint64 done, qint64 total) {
        notice.setProgress(done, total);
        QApplication::processEvents();
        return !notice.cancelled();
    });
    const bool cancelled = notice.cancelled();
    notice.hide();

    if (!saved && !cancelled)
        m_window.dialogs.messageBox(&m_window.window, QCoreApplication::translate("SaveToSoundCommand", "Unable To Save The Sound File"));
}
