#include "speechengine/espeakworker.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// How long the trial of the speech data may take before it counts as failed.
constexpr auto DataTrialLimit = 60s;

} // namespace

// espeak-ng trusts its data files: a damaged one (a phondata cut short, a
// dictionary cut in half) crashes it in the middle of loading a voice or of
// speaking. So before the worker starts, a child process does what the worker
// will do with that data, start, find the voices and speak a word with each
// (about 0.2 s for espeak-ng's hundred-odd voices), and only
// a child that comes back whole lets the worker start. A check of the files'
// own formats would have to follow espeak-ng's private layouts from version to
// version; this trial only relies on what the worker does anyway.
bool EspeakSynthesizer::dataSpeaks(const QString &dataPath)
{
    const pid_t child = fork();
    if (child < 0)
        return true; // no trial possible; the data is used as before
    if (child == 0) {
        // The parent's other threads are gone in the child: it only reads
        // files and calls espeak-ng, and leaves without running any cleanup.
        // A crash ends it plainly, without the handlers the parent installed.
        for (const int crash : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
            signal(crash, SIG_DFL);
        const auto trial = create(dataPath);
        _exit(trial && trial->tryEveryVoice() ? 0 : 1);
    }

    const auto deadline = std::chrono::steady_clock::now() + DataTrialLimit;
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (done < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        const timespec pause{0, 5'000'000};
        nanosleep(&pause, nullptr);
    }
}

bool EspeakSynthesizer::tryEveryVoice()
{
    // What matters is that each comes back; a word a voice cannot say is the
    // worker's business later, as it is today.
    const std::atomic<bool> cancelled{false};
    const auto discard = [](const qint16 *, qsizetype) {
        return true;
    };
    for (const EspeakVoiceInfo &voice : std::as_const(m_voices))
        synthesize(QStringLiteral("a"), {voice.identifier, 0}, true, discard, cancelled, nullptr,
                   {});
    return true;
}
