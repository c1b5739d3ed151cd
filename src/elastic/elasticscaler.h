// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elastic/elasticwindowcontrol.h"
#include "elastic/elasticwindowmodule.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <exception>
#include <functional>

class Dialogs;
class QWidget;

// Keeps a window's controls in proportion. The controls are the direct children of a content
// widget, placed by hand (no layout); when the window opens, the engine remembers each one's
// rectangle and text size, and every later size of the content moves, sizes and re-fonts them
// by the ratio of that size to the size at opening.
//
// The window's class owns its scaler (as a member, say) and must destroy it before its own
// handlers are gone. The scaler is no child of the window: the content may be the window
// itself, and a child of the content would count as one of its controls.
class ElasticScaler final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElasticScaler)

public:
    // The owning window's own handling, each run after the engine's; any may be left empty.
    struct Events
    {
        std::function<void()> open, opened, resizing, resized, activate;
    };

    // `window` is the top-level window; it may be `content` itself. The engine's reference is
    // the content's size.
    ElasticScaler(QWidget *window, QWidget *content, Dialogs &dialogs, Events events);

    // Call once, when the window opens: takes the snapshot, runs events.open, then lays the
    // controls out for the window's size at that point.
    void Open();

    void InitWin();
    void GrabAllWindowControls();
    void AddControl(QWidget *control);
    void AddBlankControl();
    void RemoveAllControls();
    void ResizeWindow(bool force);
    void ResetSize();
    void ResizeFonts(bool enable, bool applyNow);
    void ResizeMode(ElasticWindowModule::ElasticWindowResizeMode mode);
    void ResizeHandleError(const std::exception_ptr &failure);

    // Changes the design the proportions are taken from: the controls move down by dy (up
    // when negative) and the design grows taller by heightChange; then a forced pass. For a
    // window that folds a part of itself away.
    void moveInDesign(const QList<QWidget *> &controls, int dy, int heightChange);

    const QList<ElasticWindowControl> &controls() const;
    QPoint initialPosition() const;
    QSize initialSize() const;
    bool hasOpened() const;
    bool resizesFonts() const;
    ElasticWindowModule::ElasticWindowResizeMode resizeMode() const;

private:
    void contentResized();
    void takeInitialGeometry();
    void addControl(QWidget *control);
    void layOut(bool force);

    QWidget *m_window;
    QWidget *m_content;
    Dialogs &m_dialogs;
    Events m_events;

    QList<ElasticWindowControl> m_aControls;
    int m_iInitialLeft = 0;
    int m_iInitialTop = 0;
    int m_iInitialWidth = 0;
    int m_iInitialHeight = 0;
    int rs_WindowWidth = 0;
    int rs_WindowHeight = 0;
    bool m_bResizeFonts = true;
    bool m_bVisible = false;
    ElasticWindowModule::ElasticWindowResizeMode m_Mode = ElasticWindowModule::MoveDirectly;
};
