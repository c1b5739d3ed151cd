// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class Appearance;
class QPushButton;

// The colour window: the window's, the text's and the text background's
// colours, or all three back to their defaults. Each change shows at once;
// OK keeps them in the preferences, the close box only on screen.
class WindowColor final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowColor)

public:
    WindowColor(Appearance &appearance, QWidget *parent = nullptr);

    QPushButton *PushButtonWindowColor = nullptr;
    QPushButton *PushButtonFontColor = nullptr;
    QPushButton *PushButtonBackGroundColor = nullptr;
    QPushButton *PushButtonDefaultColors = nullptr;
    QPushButton *PushButtonOk = nullptr;
};
