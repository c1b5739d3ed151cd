// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speechengine/audiooutput.h"

#include <QtGlobal>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class AudioPump;

// What the player keeps per AudioOutput.
struct AudioChannel
{
    std::atomic<bool> stopped{false};
    std::atomic<qint64> written{0};
    std::atomic<qint64> played{0};
    // Steady clock, nanoseconds; -1 until it happens.
    std::atomic<qint64> firstOutNs{-1};
    std::atomic<qint64> pointReachedNs{-1};
};

// The process-wide queue in front of one way out (the default device or the
// silent clock). AudioOutputs are its channels: their audio plays one after
// the other in the order it was written, so a later engine's speech never
// mixes with an earlier one's. A thread of its own drains the queue, since
// QAudioSink needs an event loop and the synthesis thread has none.
class AudioPlayer final
{
public:
    static std::shared_ptr<AudioPlayer> instance(AudioOutputKind kind);
    ~AudioPlayer();
    Q_DISABLE_COPY_MOVE(AudioPlayer)

    bool write(const std::shared_ptr<AudioChannel> &channel, const qint16 *samples,
               qsizetype count);
    void whenPlayed(const std::shared_ptr<AudioChannel> &channel, std::function<void()> callback);
    void stop(AudioChannel &channel);
    bool usesDevice() const { return m_usesDevice.load(); }

private:
    friend class AudioPump;
    friend struct AudioRegistry;

    struct Entry
    {
        std::shared_ptr<AudioChannel> channel;
        std::vector<qint16> samples;
        std::size_t offset = 0;
        // Set for a whenPlayed() point, which has no samples.
        std::function<void()> point;
    };

    explicit AudioPlayer(AudioOutputKind kind);
    void kick(); // m_mutex held
    void shutDown();

    const AudioOutputKind m_kind;
    std::mutex m_mutex;
    std::condition_variable m_space;
    std::deque<Entry> m_queue;
    qint64 m_waiting = 0; // samples in m_queue
    bool m_alive = false;
    AudioPump *m_pump = nullptr;
    std::atomic<bool> m_kickPosted{false};
    std::atomic<bool> m_usesDevice{false};
};
