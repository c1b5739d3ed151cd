#pragma once

#include "elastic/elasticwindowcontrol.h"
#include "elastic/elasticwindowmodule.h"

#include <QList>
#include <QWidget>
#include <exception>

class Dialogs;
class QMenuBar;
class QVBoxLayout;

// A window whose controls keep their proportions. The controls are the direct children of
// content(), placed by hand (no layout); when the window opens, the engine remembers each
// one's rectangle and text size, and every later size of the content moves, sizes and
// re-fonts them by the ratio of that size to the size at opening.
//
// The engine's reference is the content's size; a menu bar above it is not part of it.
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

    const QList<ElasticWindowControl> &controls() const;
    QPoint initialPosition() const;
    QSize initialSize() const;
    bool hasOpened() const;
    bool resizesFonts() const;
    ElasticWindowModule::ElasticWindowResizeMode resizeMode() const;

protected:
    // The derived window's own handling, each after the engine's.
    virtual void Event_Open();
    // Runs once the first layout pass after opening is done.
    virtual void Event_Opened();
    virtual void Event_Resizing();
    virtual void Event_Resized();
    virtual void Event_Activate();

private:
    void contentResized();
    void applyLayout();
    void takeInitialGeometry();
    void addControl(QWidget *control);
    void layOut(bool force);

    Dialogs &m_dialogs;
    QVBoxLayout *m_layout;
    QWidget *m_content;
    QObject *m_events;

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
