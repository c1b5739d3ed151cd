// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/activitywheel.h"

#include <QPainter>
#include <QTimer>
#include <QtMath>

ActivityWheel::ActivityWheel(QWidget *parent)
    : QWidget(parent)
    , m_turn(new QTimer(this))
{
    // Twelve spokes at 80 ms each make a full turn in 960 ms.
    m_turn->setInterval(80);
    connect(m_turn, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % spokes;
        update();
    });
}

QSize ActivityWheel::sizeHint() const
{
    return {16, 16};
}

void ActivityWheel::showEvent(QShowEvent *)
{
    // The timer runs only between show and hide, so a hidden wheel asks for no repaints. m_step is
    // kept, and the wheel goes on from where it stopped.
    m_turn->start();
}

void ActivityWheel::hideEvent(QHideEvent *)
{
    m_turn->stop();
}

void ActivityWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal radius = qMin(width(), height()) / 2.0;
    painter.translate(width() / 2.0, height() / 2.0);
    QColor ink = palette().color(QPalette::WindowText);
    QPen pen(ink, qMax(1.5, radius / 4), Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < spokes; ++i) {
        // The spoke at the turning step is darkest; those behind it fade.
        const int age = (m_step - i + spokes) % spokes;
        // Adding spokes before the remainder keeps age from going negative: at step 0, spoke 1 has
        // age 11. Opacity falls from 1.0 at age 0 to 0.3125 at age 11.
        ink.setAlphaF(1.0 - 0.75 * age / spokes);
        pen.setColor(ink);
        painter.setPen(pen);
        // Spoke 0 points up and the rest follow clockwise, because y grows downwards.
        const qreal angle = qDegreesToRadians(360.0 * i / spokes);
        painter.drawLine(QPointF(std::sin(angle), -std::cos(angle)) * radius * 0.45,
                         QPointF(std::sin(angle), -std::cos(angle)) * radius * 0.9);
    }
}
