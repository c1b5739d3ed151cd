// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "version.h"

#include <QString>

// Who makes Merrivox and where to find help.
namespace Maker {

inline QString webAddress()
{
    return QStringLiteral("www.merrivox.org");
}

inline QString version()
{
    return QStringLiteral(MERRIVOX_VERSION_SHORT);
}

} // namespace Maker
