// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A PulseAudio server of a test's or a benchmark's own whose only sink is a
// null sink, and a recorder of that sink's monitor, which tells what was
// played and when. The server's sockets and state live in a temporary folder,
// so that it neither meets nor disturbs a server the user already has.

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QProcess>
#include <QString>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace NullSink {

// Before the application object exists: points PulseAudio at folder.
inline void isolate(const QString &folder)
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
    qputenv("PULSE_RUNTIME_PATH", QFile::encodeName(folder + QStringLiteral("/pulse")));
    qputenv("PULSE_STATE_PATH", QFile::encodeName(folder + QStringLiteral("/state")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(folder));
    qunsetenv("PULSE_SERVER");
    qunsetenv("PULSE_SINK");
}

// True once the server answers and Qt sees its sink. Should the program die
// before stop(), the server leaves 60 s after its last client.
inline bool start()
{
    QProcess server;
    server.start(QStringLiteral("pulseaudio"),
                 {QStringLiteral("--daemonize=yes"), QStringLiteral("--exit-idle-time=60"),
                  QStringLiteral("-n"), QStringLiteral("--system=false"),
                  QStringLiteral("--load=module-null-sink"),
                  QStringLiteral("--load=module-native-protocol-unix")});
    if (!server.waitForFinished(10000) || server.exitCode() != 0)
        return false;
    for (int i = 0; i < 100; ++i) {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit &&
            info.exitCode() == 0)
            return !QMediaDevices::defaultAudioOutput().isNull();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

inline void stop()
{
    QProcess::execute(QStringLiteral("pulseaudio"), {QStringLiteral("--kill")});
}

} // namespace NullSink

using MonitorClock = std::chrono::steady_clock;
// The monitor is recorded as the program plays: 22,050 Hz, 16-bit, mono.
constexpr qint64 MonitorRate = 22050;
// A sample louder than this is sound.
constexpr int MonitorLoud = 300;

inline std::optional<qint64> firstLoud(const std::vector<qint16> &samples, qint64 from)
{
    for (qint64 i = std::max<qint64>(from, 0); i < qint64(samples.size()); ++i) {
        if (std::abs(samples[std::size_t(i)]) > MonitorLoud)
            return i;
    }
    return std::nullopt;
}

// What the monitor recorded, and when each sample was played.
struct Recording
{
    std::vector<qint16> samples;
    MonitorClock::time_point zero;
    double nsPerSample = 1e9 / MonitorRate;

    qint64 size() const { return qint64(samples.size()); }
    MonitorClock::time_point timeOf(qint64 index) const
    {
        return zero + std::chrono::nanoseconds(qint64(std::llround(double(index) * nsPerSample)));
    }
    qint64 indexAt(MonitorClock::time_point t) const
    {
        const double index = std::chrono::nanoseconds(t - zero).count() / nsPerSample;
        return std::clamp<qint64>(qint64(std::ceil(index)), 0, size());
    }
    std::optional<qint64> firstLoudFrom(qint64 index) const { return firstLoud(samples, index); }
    std::optional<MonitorClock::time_point> firstLoudAfter(MonitorClock::time_point t) const
    {
        const auto index = firstLoudFrom(indexAt(t));
        return index ? std::optional(timeOf(*index)) : std::nullopt;
    }
    // The largest absolute sample from the given one on.
    int peak(qint64 from = 0) const
    {
        int peak = 0;
        for (qint64 i = std::max<qint64>(from, 0); i < size(); ++i)
            peak = std::max(peak, std::abs(int(samples[std::size_t(i)])));
        return peak;
    }
};

// Records the null sink's monitor on a thread of its own. The null sink plays
// in blocks of a couple of milliseconds and the monitor hands each on as it
// is played, so the first sample of what arrives was played just before.
class Monitor final
{
public:
    Monitor()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const char *const args[] = {"parec",        "--device=null.monitor", "--format=s16le",
                                    "--channels=1", "--rate=22050",          "--latency-msec=2",
                                    nullptr};
        if (posix_spawnp(&m_pid, "parec", &actions, nullptr, const_cast<char **>(args), environ) !=
            0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_fd = fds[0];
        if (m_pid > 0)
            m_reader = std::thread([this] { read(); });
    }
    ~Monitor() { stop(); }
    Q_DISABLE_COPY_MOVE(Monitor)

    // The recorder runs (the monitor sends nothing until something plays).
    bool running() const { return m_pid > 0; }

    // True once audio flows in.
    bool started()
    {
        if (m_pid <= 0)
            return false;
        const auto end = MonitorClock::now() + std::chrono::seconds(5);
        while (!flowing() && MonitorClock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return flowing();
    }

    Recording stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            int status = 0;
            const auto end = MonitorClock::now() + std::chrono::seconds(2);
            while (waitpid(m_pid, &status, WNOHANG) == 0) {
                if (MonitorClock::now() > end) {
                    kill(m_pid, SIGKILL);
                    waitpid(m_pid, &status, 0);
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            m_pid = -1;
        }
        if (m_reader.joinable())
            m_reader.join();
        if (m_fd >= 0)
            close(std::exchange(m_fd, -1));
        std::lock_guard lock(m_mutex);
        return recording();
    }

    // What has been recorded so far.
    Recording soFar() const
    {
        std::lock_guard lock(m_mutex);
        return recording();
    }

private:
    struct Arrival
    {
        qint64 first; // index of the first sample that came
        MonitorClock::time_point when;
    };

    bool flowing() const
    {
        std::lock_guard lock(m_mutex);
        return !m_samples.empty();
    }

    void read()
    {
        char buffer[4096];
        std::optional<char> odd;
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            const auto now = MonitorClock::now();
            std::lock_guard lock(m_mutex);
            m_arrivals.push_back({qint64(m_samples.size()), now});
            ssize_t i = 0;
            if (odd) {
                const char pair[2] = {*odd, buffer[0]};
                m_samples.push_back(qFromLittleEndian<qint16>(pair));
                odd.reset();
                i = 1;
            }
            for (; i + 1 < n; i += 2)
                m_samples.push_back(qFromLittleEndian<qint16>(buffer + i));
            if (i < n)
                odd = buffer[i];
        }
    }

    // The monitor's clock runs a few hundred ppm apart from ours, so its rate
    // is fitted; the quickest arrival, relative to that line, fixes when
    // sample 0 was played.
    Recording recording() const
    {
        Recording recording;
        recording.samples = m_samples;
        if (m_arrivals.empty())
            return recording;
        const MonitorClock::time_point origin = m_arrivals.front().when;
        const auto y = [&](const Arrival &a) {
            return double((a.when - origin).count());
        };
        double sx = 0, sy = 0;
        for (const Arrival &a : m_arrivals) {
            sx += double(a.first);
            sy += y(a);
        }
        const double n = double(m_arrivals.size());
        double sxx = 0, sxy = 0;
        for (const Arrival &a : m_arrivals) {
            sxx += (a.first - sx / n) * (a.first - sx / n);
            sxy += (a.first - sx / n) * (y(a) - sy / n);
        }
        if (sxx > 0 && std::abs(sxy / sxx - 1e9 / MonitorRate) < 1e9 / MonitorRate * 0.01)
            recording.nsPerSample = sxy / sxx;
        double offset = std::numeric_limits<double>::max();
        for (const Arrival &a : m_arrivals)
            offset = std::min(offset, y(a) - a.first * recording.nsPerSample);
        recording.zero = origin + std::chrono::nanoseconds(qint64(offset));
        return recording;
    }

    pid_t m_pid = -1;
    int m_fd = -1;
    std::thread m_reader;
    mutable std::mutex m_mutex;
    std::vector<qint16> m_samples;
    std::vector<Arrival> m_arrivals;
};
