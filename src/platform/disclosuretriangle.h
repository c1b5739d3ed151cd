// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

// A small triangle that shows or hides a part of a window: pointing down
// while the part is shown (open), pointing right while it is hidden. A click
// or the space bar toggles it.
class DisclosureTriangle final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DisclosureTriangle)

public:
    explicit DisclosureTriangle(QWidget *parent = nullptr);

    bool isOpen() const { return isChecked(); }
    void setOpen(bool open) { setChecked(open); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
