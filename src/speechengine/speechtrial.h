// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <chrono>

// A speech library that trusts its data (espeak-ng) or ends the process on
// an error (Flite) is tried before the program relies on it, in a process of
// its own: the trial program (merrivox-speech-trial), started afresh, since a
// forked copy of a program with threads may hang on a lock held at the fork.
//
// True when the trial program, given these arguments, said yes; false when it
// said no, crashed, or took longer than the limit. Without a trial program to
// be had, the library is used untried, as it would be without the trial.
bool passesSpeechTrial(const QStringList &arguments, std::chrono::seconds limit);

// Where the trial program is: beside the installed program's library
// folder, or at the top of the build tree for anything built there.
QString speechTrialProgram();
