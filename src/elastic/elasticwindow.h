// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elastic/elasticwindowcontrol.h"
#include "elastic/elasticwindowmodule.h"

#include <QList>
#include <QWidget>
#include <exception>
#include <memory>

class Dialogs;
class ElasticScaler;
class QMenuBar;
class QVBoxLayout;

// A window whose controls keep their proportions: an ElasticScaler over content(), whose
// controls are its direct children, placed by hand. The engine's reference is the content's
// size; a menu bar above it is not part of it.
class ElasticWindow : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElasticWindow)

public:
    explicit ElasticWindow(Dialogs &dialogs, QWidget *parent = nullptr);
    ~ElasticWindow() override;

    QWidget *content() const;
    // Set the menu bar before the content size: the menu bar takes its height from the window.
    void setMenuBar(QMenuBar *menuBar);
    // Resizes the window so that the content has exactly this size, at once, shown or not.
    void setContentSize(QSize size);
    void setContentMinimumSize(QSize size);

    // Call once, when the window opens: takes the snapshot, runs Event_Open, then lays the
    // controls out for the window's size at that point.
    void Open();

    // The scaler itself: its controls, sizes and modes (InitWin, AddControl,
    // ResizeWindow, ResizeFonts, ...).
    ElasticScaler &scaler() const;

protected:
    // The derived window's own handling, each after the engine's.
    virtual void Event_Open();
    // Runs once the first layout pass after opening is done.
    virtual void Event_Opened();
    virtual void Event_Resizing();
    virtual void Event_Resized();
    virtual void Event_Activate();

private:
    void applyLayout();

    QVBoxLayout *m_layout;
    QWidget *m_content;
    std::unique_ptr<ElasticScaler> m_scaler;
};
