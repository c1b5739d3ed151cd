// SPDX-License-Identifier: GPL-3.0-or-later
#include "speechengine/speechtrial.h"

#include "core/programfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <vector>

extern char **environ;

using namespace Qt::StringLiterals;

QString speechTrialProgram()
{
    const QString folder = executableFolder();
    // MERRIVOX_TRIAL_FROM_BIN is the installed trial program seen from the
    // installed executable's folder, e.g. "../libexec/merrivox/...".
    const QString installed =
        QDir::cleanPath(folder % u'/' % QStringLiteral(MERRIVOX_TRIAL_FROM_BIN));
    if (QFileInfo(installed).isExecutable())
        return installed;
    // The program, its tests and its benchmarks in the build tree; a program
    // elsewhere never runs what the build tree's path happens to hold.
    const QString buildTree = QStringLiteral(MERRIVOX_BUILD_TREE);
    const QString built = buildTree % u"/merrivox-speech-trial"_s;
    if ((folder == buildTree || folder.startsWith(buildTree % u'/'))
        && QFileInfo(built).isExecutable())
        return built;
    return {};
}

bool passesSpeechTrial(const QStringList &arguments, std::chrono::seconds limit)
{
    const QString program = speechTrialProgram();
    if (program.isEmpty())
        return true;
    std::vector<QByteArray> bytes{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        bytes.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The trial's crash is its own: none of our signal handlers and none of
    // our blocked signals go with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigfillset(&defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = -1;
    const int spawned =
        posix_spawn(&child, argv.front(), nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0)
        return true; // no trial possible; the library is used as before

    const auto deadline = std::chrono::steady_clock::now() + limit;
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
