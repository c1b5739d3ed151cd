// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/windowcolor.h"

#include "platform/designtable.h"
#include "presentation/appearance.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

// Builds a modal window of fixed size and connects its buttons to the Appearance it is given. The
// four change buttons call it straight away and leave this window open; OK calls keepColors() and
// then accepts. The connections hold Appearance by reference, so it must outlive the window.
// Closing by the title bar does not go through OK's steps.
WindowColor::WindowColor(Appearance &appearance, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setWindowTitle(tr("Color Picker"));
    setFixedSize(458, 427);
    setModal(true);

    const DesignTable t(this);
    // clang-format off
    //                                     name                          caption                          left  top  width  height  size  bold
    PushButtonWindowColor     = t.pushButton({"PushButtonWindowColor",     tr("Change Window Color"),         46,  23,   365,     59,   25, true});
    PushButtonFontColor       = t.pushButton({"PushButtonFontColor",       tr("Change Font Color"),           46, 106,   365,     59,   25, true});
    PushButtonBackGroundColor = t.pushButton({"PushButtonBackGroundColor", tr("Change Background Color"),     46, 192,   365,     59,   25, true});
    PushButtonDefaultColors   = t.pushButton({"PushButtonDefaultColors",   tr("Change to Default Colors"),    46, 277,   365,     59,   25, true});
    // Centred: 161 + 135 = 296, which leaves 162 of the 458 on the right.
    PushButtonOk              = t.pushButton({"PushButtonOk",              tr("OK"),                         161, 357,   135,     51,   25, true});
    // clang-format on
    for (QPushButton *b : {PushButtonWindowColor, PushButtonFontColor, PushButtonBackGroundColor,
                           PushButtonDefaultColors, PushButtonOk})
        b->setAutoDefault(false);
    // Push buttons in a dialog are auto-default, and the one with the focus would take Enter. With
    // that off for all five, Enter goes to OK wherever the focus is, while Space still presses the
    // focused button.
    PushButtonOk->setDefault(true);

    connect(PushButtonWindowColor, &QPushButton::clicked, this,
            [&appearance] { appearance.changeWindowColor(); });
    connect(PushButtonFontColor, &QPushButton::clicked, this,
            [&appearance] { appearance.changeFontColor(); });
    connect(PushButtonBackGroundColor, &QPushButton::clicked, this,
            [&appearance] { appearance.changeBackgroundColor(); });
    connect(PushButtonDefaultColors, &QPushButton::clicked, this,
            [&appearance] { appearance.changeToDefaultColors(); });
    connect(PushButtonOk, &QPushButton::clicked, this, [this, &appearance] {
        // The colours are kept before accept() ends the dialog, so whoever waits on it finds that
        // step done.
        appearance.keepColors();
        accept();
    });
}
