// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AudioPlayer;
struct AudioChannel;

enum class AudioOutputKind {
    // The default output device; a silent clock when there is none.
    Device,
    // A silent clock that consumes audio in real time.
    Silent,
};

// One engine's way out to the loudspeaker: 22,050 Hz, 16-bit, mono.
// write() and whenPlayed() are called from the synthesis thread, everything
// else from any thread.
class AudioOutput final
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int SampleRate = 22050;

    explicit AudioOutput(AudioOutputKind kind);
    ~AudioOutput();
    Q_DISABLE_COPY_MOVE(AudioOutput)

    // The first stream a process opens on the device can stand still for up
    // to a second after its first few milliseconds. This plays a moment of
    // silence on the device so that wait is over before anyone reads; keep
    // the output until the program ends.
    static std::unique_ptr<AudioOutput> warmUp();

    // Queues samples; blocks while a fraction of a second is already waiting.
    // False once the output is stopped.
    bool write(const qint16 *samples, qsizetype count);
    // Calls back (on the audio thread) once everything written so far has
    // been played. Never calls back after stop().
    void whenPlayed(std::function<void()> callback);
    // Silences this output now and drops what it still had waiting; for good.
    void stop();
    bool isStopped() const;

    AudioOutputKind kind() const { return m_kind; }
    // Whether a real device is playing (rather than the silent clock).
    bool usesDevice() const;

    qint64 writtenSamples() const;
    // Samples the clock has consumed or that went out to the device.
    qint64 playedSamples() const;
    // When the first sample went out, and when the latest whenPlayed()
    // point was reached by the clock; for benchmarks.
    std::optional<Clock::time_point> firstSampleOut() const;
    std::optional<Clock::time_point> lastPointReached() const;

private:
    AudioOutputKind m_kind;
    std::shared_ptr<AudioPlayer> m_player;
    std::shared_ptr<AudioChannel> m_channel;
};
