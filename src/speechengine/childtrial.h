// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <functional>

// Whether a trial comes back whole when run in a child process: true when
// it returned true there; false when it returned false, crashed, called
// exit() with an error, or took longer than the limit. A speech library
// that trusts its data (espeak-ng) or ends the process on an error (Flite)
// is tried this way before the program relies on it. Without a child
// process to be had, the trial is taken as passed.
bool survivesInChild(const std::function<bool()> &trial, std::chrono::seconds limit);
