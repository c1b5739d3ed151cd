#pragma once

#include <QString>

// Who makes Merrivox and where to find help.
namespace Maker {

inline QString webAddress()
{
    return QStringLiteral("www.merrivox.org");
}

inline QString version()
{
    return QStringLiteral("1.8");
}

} // namespace Maker
