#include "elastic/elasticwindow.h"

#include "elastic/elasticscaler.h"

#include <QMenuBar>
#include <QVBoxLayout>

ElasticWindow::ElasticWindow(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_layout(new QVBoxLayout(this))
    , m_content(new QWidget(this))
    , m_scaler(std::make_unique<ElasticScaler>(this, m_content, dialogs,
                                               ElasticScaler::Events{
                                                   [this] { Event_Open(); },
                                                   [this] { Event_Opened(); },
                                                   [this] { Event_Resizing(); },
                                                   [this] { Event_Resized(); },
                                                   [this] { Event_Activate(); },
                                               }))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_content);
}

ElasticWindow::~ElasticWindow()
{
    // The derived window is gone already; no event may reach its handlers any more.
    m_scaler.reset();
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
    m_scaler->Open();
}

void ElasticWindow::InitWin()
{
    m_scaler->InitWin();
}

void ElasticWindow::GrabAllWindowControls()
{
    m_scaler->GrabAllWindowControls();
}

void ElasticWindow::AddControl(QWidget *control)
{
    m_scaler->AddControl(control);
}

void ElasticWindow::AddBlankControl()
{
    m_scaler->AddBlankControl();
}

void ElasticWindow::RemoveAllControls()
{
    m_scaler->RemoveAllControls();
}

void ElasticWindow::ResizeWindow(bool force)
{
    m_scaler->ResizeWindow(force);
}

void ElasticWindow::ResetSize()
{
    m_scaler->ResetSize();
}

void ElasticWindow::ResizeFonts(bool enable, bool applyNow)
{
    m_scaler->ResizeFonts(enable, applyNow);
}

void ElasticWindow::ResizeMode(ElasticWindowModule::ElasticWindowResizeMode mode)
{
    m_scaler->ResizeMode(mode);
}

void ElasticWindow::ResizeHandleError(const std::exception_ptr &failure)
{
    m_scaler->ResizeHandleError(failure);
}

const QList<ElasticWindowControl> &ElasticWindow::controls() const
{
    return m_scaler->controls();
}

QPoint ElasticWindow::initialPosition() const
{
    return m_scaler->initialPosition();
}

QSize ElasticWindow::initialSize() const
{
    return m_scaler->initialSize();
}

bool ElasticWindow::hasOpened() const
{
    return m_scaler->hasOpened();
}

bool ElasticWindow::resizesFonts() const
{
    return m_scaler->resizesFonts();
}

ElasticWindowModule::ElasticWindowResizeMode ElasticWindow::resizeMode() const
{
    return m_scaler->resizeMode();
}

void ElasticWindow::Event_Open() {}

void ElasticWindow::Event_Opened() {}

void ElasticWindow::Event_Resizing() {}

void ElasticWindow::Event_Resized() {}

void ElasticWindow::Event_Activate() {}
