// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Each benchmark registers itself when asked; main asks in the order they
// have to run in.

namespace ReadingBench {

void registerFirstSound();
void registerWordJoins();
void registerReadingCpu();
void registerLongRead();
void registerEcho();
void registerReadingAids();

} // namespace ReadingBench
