// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The file types offered when speech is saved: one, WAV.
namespace FileTypesSound {

inline QString WAVFilter()
{
    return QStringLiteral("wav (*.wav)");
}

inline QString WAVExtension()
{
    return QStringLiteral(".wav");
}

} // namespace FileTypesSound
