#include "elastic/elasticwindow.h"

#include <QEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <functional>
#include <utility>

namespace {

// Watches events without taking them, so that a derived window's own event handlers and
// filters need not remember to pass them on to the engine.
class EventWatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EventWatcher)

public:
    EventWatcher(QObject *parent, std::function<void(QObject *, QEvent *)> handler)
        : QObject(parent)
        , m_handler(std::move(handler))
    {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        m_handler(watched, event);
        return false;
    }

private:
    std::function<void(QObject *, QEvent *)> m_handler;
};

} // namespace

ElasticWindow::ElasticWindow(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_dialogs(dialogs)
    , m_layout(new QVBoxLayout(this))
    , m_content(new QWidget(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_content);

    m_events = new EventWatcher(this, [this](QObject *watched, QEvent *event) {
        if (watched == m_content && event->type() == QEvent::Resize)
            contentResized();
        else if (watched == this && event->type() == QEvent::WindowActivate)
            Event_Activate();
    });
    m_content->installEventFilter(m_events);
    installEventFilter(m_events);
}

ElasticWindow::~ElasticWindow()
{
    // The derived window is gone already; no event may reach its handlers any more.
    delete m_events;
}

QWidget *ElasticWindow::content() const
{
    return m_content;
}

void ElasticWindow::setMenuBar(QMenuBar *menuBar)
{
    m_layout->setMenuBar(menuBar);
}

void ElasticWindow::setContentSize(QSize size)
{
    // The menu bar's height depends on the width it gets (it wraps), so the layout is asked
    // what room it takes rather than the menu bar measured here.
    applyLayout();
    resize(size + (this->size() - m_content->size()));
    applyLayout();
    if (m_content->size() != size) {
        resize(this->size() + (size - m_content->size()));
        applyLayout();
    }
}

void ElasticWindow::setContentMinimumSize(QSize size)
{
    m_content->setMinimumSize(size);
    applyLayout();
}

void ElasticWindow::applyLayout()
{
    // A hidden window gets no resize events, so its layout would wait until it is shown.
    m_layout->invalidate();
    m_layout->activate();
}

void ElasticWindow::Open()
{
    InitWin();
    Event_Open();
    m_bVisible = true;
    ResizeWindow(true);
    Event_Opened();
}

void ElasticWindow::contentResized()
{
    // Qt tells of a size change only once it has happened, not while the frame is dragged;
    // each resize stands for both events, so a derived window sees Resizing before Resized as
    // it would for a drag. The second pass finds the size unchanged and does nothing.
    ResizeWindow(false);
    Event_Resizing();
    ResizeWindow(false);
    Event_Resized();
}

const QList<ElasticWindowControl> &ElasticWindow::controls() const
{
    return m_aControls;
}

QPoint ElasticWindow::initialPosition() const
{
    return {m_iInitialLeft, m_iInitialTop};
}

QSize ElasticWindow::initialSize() const
{
    return {m_iInitialWidth, m_iInitialHeight};
}

bool ElasticWindow::hasOpened() const
{
    return m_bVisible;
}

bool ElasticWindow::resizesFonts() const
{
    return m_bResizeFonts;
}

ElasticWindowModule::ElasticWindowResizeMode ElasticWindow::resizeMode() const
{
    return m_Mode;
}

void ElasticWindow::Event_Open() {}

void ElasticWindow::Event_Opened() {}

void ElasticWindow::Event_Resizing() {}

void ElasticWindow::Event_Resized() {}

void ElasticWindow::Event_Activate() {}

#include "elasticwindow.moc"
