// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>

// The program's pictures, loaded from its resources on first use and kept
// for the rest of the run.
namespace Pictures {

const QPixmap &Merrivox_Icon_GreenMed();
const QPixmap &Merrivox_Icon_GreenSm();

} // namespace Pictures
