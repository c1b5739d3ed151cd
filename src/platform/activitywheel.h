// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QTimer;

// The spinning spokes that say "busy": it turns while shown.
class ActivityWheel final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ActivityWheel)

public:
    explicit ActivityWheel(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    static constexpr int spokes = 12;
    QTimer *m_turn;
    int m_step = 0;
};
