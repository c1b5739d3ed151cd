// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <QDialog>

class Dialogs;
class QLabel;
class QPushButton;

// Who made Merrivox and where to find them on the web. The link opens the
// maker's web address in the browser and leaves the window open.
class WindowAbout final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowAbout)

public:
    explicit WindowAbout(Dialogs &dialogs, QWidget *parent = nullptr);

    QLabel *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText6 = nullptr;
    QPushButton *PushButton1 = nullptr;

    // The cursor the link had before the pointer entered it.
    QCursor MC;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StaticText6_MouseEnter();
    void StaticText6_MouseExit();
    // A press on the link, or Enter or Space while it has the focus.
    void openWebAddress();

    Dialogs &m_dialogs;
};
