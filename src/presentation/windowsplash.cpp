#include "presentation/windowsplash.h"

#include "platform/textsize.h"
#include "presentation/maker.h"
#include "presentation/pictures.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace {

QLabel *label(QWidget *parent, const QString &text, const QRect &rect)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(rect);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setStyleSheet(QStringLiteral("color: black;"));
    return l;
}

void makeBold(QLabel *label, bool italic = false)
{
    QFont f = label->font();
    f.setBold(true);
    f.setItalic(italic);
    label->setFont(f);
}

} // namespace

WindowSplash::WindowSplash(int tickMs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setFixedSize(600, 460);
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    StaticText1 = label(this, QStringLiteral("Merrivox"), {5, 6, 590, 102});
    makeBold(StaticText1, true);
    StaticText1->setAlignment(Qt::AlignCenter);
    TextSize::set(StaticText1, 60);

    Canvas1 = new QLabel(this);
    Canvas1->setGeometry(140, 115, 320, 320);
    Canvas1->setPixmap(Pictures::Merrivox_Icon_GreenMed());
    Canvas1->setScaledContents(true);

    StaticText2 = label(this, QStringLiteral("Version ") + Maker::version(), {472, 432, 123, 20});
    makeBold(StaticText2);
    StaticText3 = label(this, Maker::webAddress(), {5, 432, 252, 20});

    Timer1 = new QTimer(this);
    Timer1->setInterval(tickMs);
    connect(Timer1, &QTimer::timeout, this, &WindowSplash::Timer1_Action);
}

void WindowSplash::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    m_closeTime = 1;
    Timer1->start();
}

void WindowSplash::Timer1_Action()
{
    if (m_closeTime > 4) {
        Timer1->stop();
        accept();
    } else {
        m_closeTime += 1;
    }
}

void WindowSplash::reject()
{
    // Escape and the window manager's close do not cut the greeting short.
}
