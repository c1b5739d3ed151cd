// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/windowabout.h"

#include "platform/designtable.h"
#include "platform/dialogs.h"
#include "presentation/maker.h"
#include "presentation/pictures.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

using namespace Qt::StringLiterals;

// Lays out a modal window of fixed size and makes a plain label act as a link. The constructor
// sets the window as the label's event filter; eventFilter() then turns pointer, key and focus
// events into a hand cursor, a focus box or a call to openWebAddress(). That call passes the
// address to Dialogs, which is held by reference and must outlive the window. OK closes the window
// through accept().
WindowAbout::WindowAbout(Dialogs &dialogs, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , m_dialogs(dialogs)
{
    setWindowTitle(tr("About:    Merrivox"));
    setFixedSize(480, 301);
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(251, 255, 255));
    setPalette(p);

    const DesignTable t(this);
    // clang-format off
    //                       name           caption                                left  top  width  height  size  bold
    Canvas1     = t.picture({"Canvas1",     {},                                       12,  14,   128,    128,    0, false},
                            Pictures::Merrivox_Icon_GreenSm());
    StaticText1 = t.label(  {"StaticText1", u"Merrivox"_s,                           152,  23,   328,     36,   25, true});
    StaticText2 = t.label(  {"StaticText2", u"v. "_s + Maker::version() + u" - 64 bit"_s,
                                                                                      152,  71,   157,     20,    0, true});
    StaticText4 = t.label(  {"StaticText4", tr("© 2026 The Merrivox makers"),         160, 107,   320,     20,    0, true});
    // The label spans the full 480 of the window's width, so a press beside the centred words
    // opens the address too.
    StaticText6 = t.label(  {"StaticText6", Maker::webAddress(),                        0, 154,   480,     46,   20, true},
                            {.alignment = Qt::AlignCenter, .color = QColor(0, 0, 255)});
    PushButton1 = t.pushButton({"PushButton1", tr("OK"),                              191, 223,    99,     47,   25, true});
    // clang-format on

    QFont linkFont = StaticText6->font();
    linkFont.setUnderline(true);
    StaticText6->setFont(linkFont);
    // Reachable from the keyboard too: Tab to it, then Enter or Space.
    StaticText6->setFocusPolicy(Qt::StrongFocus);
    StaticText6->setAccessibleName(Maker::webAddress());
    StaticText6->setAccessibleDescription(tr("Opens the Merrivox web site in the web browser"));
    // From here on the label's events come to eventFilter() before the label sees them.
    StaticText6->installEventFilter(this);

    PushButton1->setDefault(true);
    PushButton1->setFocus();
    setTabOrder(PushButton1, StaticText6);
    connect(PushButton1, &QPushButton::clicked, this, &QDialog::accept);
}

bool WindowAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != StaticText6)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter:
        StaticText6_MouseEnter();
        break;
    case QEvent::Leave:
        StaticText6_MouseExit();
        break;
    case QEvent::MouseButtonPress:
        openWebAddress();
        // The press is used up here; the label does not get it.
        return true;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            openWebAddress();
            // Stopping the key here matters for Enter: passed on, it would reach the dialog, press
            // the default button OK and close the window.
            return true;
        default:
            break;
        }
        break;
    // A label draws no focus of its own: a box around the link shows it.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // One line serves both events, as hasFocus() tells which of the two it was.
        StaticText6->setFrameShape(StaticText6->hasFocus() ? QFrame::Box : QFrame::NoFrame);
        break;
    default:
        break;
    }
    // Events that only change the link's look still go on to the label.
    return QDialog::eventFilter(watched, event);
}

void WindowAbout::StaticText6_MouseEnter()
{
    // Saved on each entry and put back on leaving, so this must run before the hand cursor is set.
    MC = StaticText6->cursor();
    StaticText6->setCursor(Qt::PointingHandCursor);
}

void WindowAbout::StaticText6_MouseExit()
{
    StaticText6->setCursor(MC);
}

void WindowAbout::openWebAddress()
{
    // The address has no scheme of its own, and without one QUrl would take it for a relative
    // path.
    m_dialogs.openUrl(QUrl(u"https://"_s + Maker::webAddress()));
}
