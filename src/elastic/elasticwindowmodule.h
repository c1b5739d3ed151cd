// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ElasticWindowModule {

// How a layout pass moves the controls. Any value but MoveHidden moves them in place, so a
// mode read back from an old setting or a plain integer is always usable.
enum ElasticWindowResizeMode : int {
    MoveDirectly = 0,
    MoveInPlace = 1,
    // The window is hidden while its controls move and shown again afterwards.
    MoveHidden = 2,
};

} // namespace ElasticWindowModule
