// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

// The picture box that greets the user for about five seconds while the
// main window opens. It closes itself; clicks and keys do nothing.
class WindowSplash final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowSplash)

public:
    // tickMs is the period of the closing timer; the program uses a second.
    explicit WindowSplash(int tickMs = 1000, QWidget *parent = nullptr);

    int CloseTime() const { return m_closeTime; }

    QLabel *StaticText1 = nullptr;
    QLabel *Canvas1 = nullptr;
    QLabel *StaticText2 = nullptr;
    QLabel *StaticText3 = nullptr;
    QTimer *Timer1 = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Timer1_Action();

    int m_closeTime = 0;
};
