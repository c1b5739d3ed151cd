// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/speechengine.h"
#include "speechengine/speechvoice.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class EditorSettings;
class TextArea;
class QTimer;

// Reading the document aloud. A timed read cuts one word or one sentence
// per tick of the window's 1 ms timer, once the engine has finished the
// previous piece, speaks it and selects it in the text area; "No Highlight"
// hands the whole text to the engine at once.
class ReadAloud final
{
public:
    // The text, the settings and the speech state this works with.
    struct Window
    {
        TextArea &EditFieldMemo;
        QTimer &TimerMain;
        // The speed and the highlight mode.
        const EditorSettings &settings;
        // The voice chosen in the voice list.
        std::function<SpeechVoice()> chosenVoice;
        std::unique_ptr<SpeechEngine> &w;
        SpeechEngineFactory newSpeechEngine;
    };

    explicit ReadAloud(Window window);

    void ReadFromStart();
    void ReadFromCursor();
    void StopReading();
    void TimerMain_Action();
    // A short read of the selected text, or of the word at the caret when
    // nothing is selected: its words lit one by one as a word-by-word read
    // lights them, then the child's selection as it was. Nothing while a
    // read is under way.
    void SpeakSelection();

    // Speaks what the child just typed in a fresh engine, cutting the echo
    // before it: a character by its name, or a text. Nothing while a read is
    // under way; a read started later cuts the echo.
    void SpeakEcho(const QString &text, bool character);

    // Replaces the window's engine with a fresh one speaking with the chosen
    // voice at the chosen speed.
    void FreshEngine();
    // Speaks the text on its own with the chosen voice and speed, in a fresh
    // engine, without waiting for it (a word to hear while spell-checking).
    void SpeakAlone(const QString &text);

    // Holds a timed read while another command has the engine, and lets it
    // go on afterwards, ticking or waiting for the engine as it was. A piece
    // cut short by a fresh engine is not spoken again.
    void suspend();
    void resume();

    // A timed read is in progress.
    bool ComputerRead = false;
    // 1-based position in the text of the next character to read.
    qint64 Pos = 0;
    // Characters in the text when the read started.
    qint64 Length = 0;
    // Characters taken into the current piece.
    qint64 Count = 0;
    // The piece being assembled, with the character that ended it.
    QString Word;
    // The character last read; empty past the end of the text.
    QString Test;

private:
    enum class Piece { Word, Sentence };
    void step(Piece piece);
    void prepareSentence(qint64 start);
    void finishRead();
    void engineDone();
    bool noHighlight() const;

    void shortStep();
    void finishShortRead();

    Window m_window;
    // A short read of a selection: its pieces (start and length), the next
    // one, and the selection to give back at its end.
    struct ShortRead
    {
        QList<std::pair<qint64, qint64>> pieces;
        qsizetype next = 0;
        qint64 selStart = 0;
        qint64 selLength = 0;
    };
    std::optional<ShortRead> m_short;
    // The whole text (or its rest) was handed to the engine at once, as a
    // read without highlight does: a read under way while the engine speaks.
    bool m_speakingWhole = false;
    // The timer rests while the engine speaks a piece; the engine's done
    // notice starts it again.
    bool m_waitingForEngine = false;
    // Where the sentence the engine was told of ends (0-based, exclusive):
    // read word by word, its words sound as they do within it.
    qint64 m_sentenceEnd = 0;
    struct Held
    {
        bool ticking = false;
        bool waiting = false;
    };
    Held m_held;
};
