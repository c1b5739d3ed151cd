// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/pictures.h"

namespace Pictures {

// Hands out references to pixmaps that are each loaded once, on the first call; QPixmap needs the
// GUI application to exist by then.
const QPixmap &Merrivox_Icon_GreenMed()
{
    static const QPixmap picture(QStringLiteral(":/pictures/Merrivox_Icon_Greenmed.jpg"));
    return picture;
}

const QPixmap &Merrivox_Icon_GreenSm()
{
    static const QPixmap picture(QStringLiteral(":/pictures/Merrivox_Icon_GreenSm.jpg"));
    return picture;
}

} // namespace Pictures
