// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/readaloud.h"

#include "platform/textarea.h"
#include "settings/editorsettings.h"
#include "speech/textpieces.h"

#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;
using namespace TextPieces;

namespace {

// A long stretch without a full stop is prepared in parts of about this many
// characters, so that rendering it never holds up the words that follow.
constexpr qsizetype LongestSentence = 600;

bool isSkippedStart(const QString &c)
{
    return c.isEmpty() || isWordBreak(c);
}

} // namespace

ReadAloud::ReadAloud(Window window)
    : m_window(std::move(window))
{}

bool ReadAloud::noHighlight() const
{
    return m_window.settings.HighlightMode() == EditorSettings::Highlight::None;
}

void ReadAloud::FreshEngine()
{
    // The old engine goes first, so that it is silent before the new one speaks.
    m_window.w.reset();
    m_window.w = m_window.newSpeechEngine();
    m_window.w->Voice(m_window.chosenVoice());
    m_window.w->Rate(m_window.settings.Speed());
    m_waitingForEngine = false;
    m_speakingWhole = false;
    m_sentenceEnd = 0;
    // The engine may notice the end of a piece on another thread; the timer's
    // own thread takes it from there.
    QTimer *timer = &m_window.TimerMain;
    m_window.w->setDoneNotifier([this, timer] {
        QMetaObject::invokeMethod(timer, [this] { engineDone(); }, Qt::QueuedConnection);
    });
}

void ReadAloud::SpeakAlone(const QString &text)
{
    FreshEngine();
    m_window.w->Speak(text, true, false);
}

void ReadAloud::SpeakEcho(const QString &text, bool character)
{
    if (ComputerRead || (m_speakingWhole && m_window.w && !m_window.w->IsDone()))
        return;
    FreshEngine();
    if (character)
        m_window.w->SpeakCharacter(text);
    else
        m_window.w->Speak(text, false, false);
}

void ReadAloud::suspend()
{
    m_held = {m_window.TimerMain.isActive(), m_waitingForEngine};
    m_window.TimerMain.stop();
    m_waitingForEngine = false;
}

void ReadAloud::resume()
{
    const Held held = std::exchange(m_held, {});
    if (!ComputerRead)
        return;
    if (held.waiting && !m_window.w->IsDone())
        m_waitingForEngine = true;
    else if (held.ticking || held.waiting)
        m_window.TimerMain.start();
}

void ReadAloud::engineDone()
{
    if (!m_waitingForEngine)
        return;
    m_waitingForEngine = false;
    if (ComputerRead)
        m_window.TimerMain.start();
}

void ReadAloud::ReadFromStart()
{
    m_short.reset();
    TextArea &memo = m_window.EditFieldMemo;
    if (noHighlight()) {
        FreshEngine();
        m_window.w->Speak(memo.Text(), false, false);
        m_speakingWhole = true;
        m_window.TimerMain.stop();
        return;
    }
    Pos = 1;
    FreshEngine();
    memo.SetFocus();
    Word.clear();
    Length = memo.TextLength();
    Count = 0;
    memo.setSelStart(0);
    m_window.TimerMain.start();
    ComputerRead = true;
}

void ReadAloud::ReadFromCursor()
{
    m_short.reset();
    TextArea &memo = m_window.EditFieldMemo;
    FreshEngine();
    if (!noHighlight()) {
        m_window.TimerMain.start();
        Pos = memo.SelStart() + 1;
        ComputerRead = true;
        Word.clear();
        Length = memo.TextLength();
        Count = 0;
        memo.setReadOnlyState(true);
        return;
    }
    m_window.TimerMain.stop();
    memo.setSelLength(memo.TextLength() - memo.SelStart());
    const QString rest = memo.SelText();
    memo.setSelLength(0);
    memo.SetFocus();
    m_window.w->Speak(rest, false, false);
    m_speakingWhole = true;
}

void ReadAloud::StopReading()
{
    m_window.TimerMain.stop();
    ComputerRead = false;
    m_speakingWhole = false;
    m_window.w->Pause();
    m_window.EditFieldMemo.setReadOnlyState(false);
    m_window.EditFieldMemo.setSelLength(0);
    if (m_short)
        finishShortRead();
}

void ReadAloud::SpeakSelection()
{
    TextArea &memo = m_window.EditFieldMemo;
    if (ComputerRead)
        return;
    ShortRead read{{}, 0, memo.SelStart(), memo.SelLength()};
    qint64 begin = read.selStart;
    qint64 end = begin + read.selLength;
    if (read.selLength == 0) {
        while (begin > 0 && inWord(memo, begin - 1))
            --begin;
        while (inWord(memo, end))
            ++end;
    }
    // The words, each spoken with the breaks after it as a word-by-word
    // read speaks them.
    for (qint64 at = begin; at < end;) {
        while (at < end && isWordBreak(memo.characterAt(at)))
            ++at;
        const qint64 start = at;
        while (at < end && !isWordBreak(memo.characterAt(at)))
            ++at;
        if (at > start)
            read.pieces.append({start, at - start});
    }
    if (read.pieces.isEmpty())
        return;
    FreshEngine();
    m_short = std::move(read);
    ComputerRead = true;
    memo.setReadOnlyState(true);
    m_window.TimerMain.start();
}

void ReadAloud::shortStep()
{
    ShortRead &read = *m_short;
    if (read.next >= read.pieces.size()) {
        finishShortRead();
        return;
    }
    TextArea &memo = m_window.EditFieldMemo;
    const auto [start, length] = read.pieces[read.next++];
    const qint64 pieceEnd = read.next < read.pieces.size() ? read.pieces[read.next].first
                                                           : start + length;
    if (read.next == 1) {
        const auto [lastStart, lastLength] = read.pieces.last();
        m_window.w->PrepareSentence(textBetween(memo, start, lastStart + lastLength));
    }
    memo.setSelStart(start);
    memo.setSelLength(length);
    memo.setScrollPosition(memo.LineNumAtCharPos(start));
    m_window.w->Speak(textBetween(memo, start, pieceEnd), false, false);
    if (!m_window.w->IsDone()) {
        m_window.TimerMain.stop();
        m_waitingForEngine = true;
    }
}

void ReadAloud::finishShortRead()
{
    const ShortRead read = *std::exchange(m_short, std::nullopt);
    TextArea &memo = m_window.EditFieldMemo;
    m_window.TimerMain.stop();
    ComputerRead = false;
    memo.setReadOnlyState(false);
    memo.setSelStart(read.selStart);
    memo.setSelLength(read.selLength);
}

void ReadAloud::TimerMain_Action()
{
    if (!ComputerRead || !m_window.w->IsDone())
        return;
    if (m_short) {
        shortStep();
        return;
    }
    m_window.EditFieldMemo.setReadOnlyState(true);
    m_window.EditFieldMemo.SetFocus();

    const EditorSettings::Highlight mode = m_window.settings.HighlightMode();
    if (mode == EditorSettings::Highlight::Word)
        step(Piece::Word);
    else if (mode == EditorSettings::Highlight::Sentence)
        step(Piece::Sentence);
}

void ReadAloud::finishRead()
{
    TextArea &memo = m_window.EditFieldMemo;
    Count = 0;
    Word.clear();
    memo.setSelLength(0);
    m_window.TimerMain.stop();
    memo.setReadOnlyState(false);
    ComputerRead = false;
    memo.setSelStart(Length);
}

void ReadAloud::step(Piece piece)
{
    TextArea &memo = m_window.EditFieldMemo;
    const bool words = piece == Piece::Word;

    if (words ? Pos >= Length : Pos > Length)
        finishRead();

    // One character at a time from the text area, so that a tick's work
    // grows with its piece, not with the document.
    auto readCharacter = [&] {
        Test = memo.characterAt(Pos - 1);
        ++Pos;
    };

    readCharacter();
    if (Pos <= Length) {
        memo.setSelLength(0);
        Count = 0;
    }
    if (isSkippedStart(Test))
        return;

    memo.setSelStart(Pos - 2);
    Count += 1;
    Word += Test;
    do {
        readCharacter();
        Count += 1;
        Word += Test;
    } while (!(words ? isWordBreak(Test) : isSentenceBreak(Test)) && Pos <= Length);

    if (words)
        prepareSentence(memo.SelStart());
    m_window.w->Speak(Word, false, false);
    // The last word of a sentence: the next sentence is announced while
    // this word plays, so that the engine has it ready for its first word.
    if (words && Pos - 1 >= m_sentenceEnd) {
        qint64 next = m_sentenceEnd;
        while (next < Length && isSkippedStart(memo.characterAt(next)))
            ++next;
        if (next < Length)
            prepareSentence(next);
    }
    // A tick every millisecond while a piece is spoken costs more than the
    // reading itself; the engine says when it is done.
    if (ComputerRead && !m_window.w->IsDone()) {
        m_window.TimerMain.stop();
        m_waitingForEngine = true;
    }
    const qint64 start = memo.SelStart();
    memo.setScrollPosition(memo.LineNumAtCharPos(words ? start + Count : start));
    memo.setSelLength(words ? Count - 1 : Count);
    Count = 0;
    Word.clear();
}

// The sentence from a word on, as a sentence step would cut it from there.
void ReadAloud::prepareSentence(qint64 start)
{
    if (start < m_sentenceEnd)
        return;
    TextArea &memo = m_window.EditFieldMemo;
    QString sentence;
    qint64 at = start;
    while (at < Length) {
        const QString c = memo.characterAt(at++);
        sentence += c;
        if (isSentenceBreak(c) || (sentence.size() >= LongestSentence &&
                                   (isWordBreak(c) || sentence.size() >= 2 * LongestSentence)))
            break;
    }
    m_sentenceEnd = at;
    m_window.w->PrepareSentence(sentence);
}
