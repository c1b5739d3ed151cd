// SPDX-License-Identifier: GPL-3.0-or-later
#include "elastic/elasticscaler.h"

#include "elastic/elasticcontrolkind.h"
#include "elastic/elasticcontroltype.h"
#include "elastic/elasticerror.h"
#include "elastic/elasticlayout.h"
#include "platform/dialogs.h"
#include "platform/textsize.h"

#include <QEvent>
#include <QFont>
#include <QScopeGuard>
#include <QWidget>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Watches events without taking them, so that a window's own event handlers and filters need
// not remember to pass them on to the engine.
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

void run(const std::function<void()> &handler)
{
    if (handler)
        handler();
}

// A control drawn with the system's default text size has no size of its own; the record
// turns that into its 13-point default.
int designTextSize(const QWidget &control)
{
    if (!(control.font().resolveMask() & QFont::SizeResolved))
        return 0;
    return ::TextSize::of(&control);
}

QString describe(const QObject &control, qsizetype index)
{
    return u"control %1 (%2)"_s.arg(index).arg(
        QString::fromLatin1(control.metaObject()->className()));
}

} // namespace

ElasticScaler::ElasticScaler(QWidget *window, QWidget *content, Dialogs &dialogs, Events events)
    : m_window(window)
    , m_content(content)
    , m_dialogs(dialogs)
    , m_events(std::move(events))
{
    // A child of the scaler, not of the content, so that it is no record of the snapshot; it
    // goes with the scaler, and no event reaches the owner's handlers after that.
    auto *watcher = new EventWatcher(this, [this](QObject *watched, QEvent *event) {
        if (watched == m_content && event->type() == QEvent::Resize)
            contentResized();
        else if (watched == m_window && event->type() == QEvent::WindowActivate)
            run(m_events.activate);
    });
    m_content->installEventFilter(watcher);
    m_window->installEventFilter(watcher);
}

void ElasticScaler::Open()
{
    InitWin();
    run(m_events.open);
    m_bVisible = true;
    ResizeWindow(true);
    run(m_events.opened);
}

void ElasticScaler::contentResized()
{
    // Qt tells of a size change only once it has happened, not while the frame is dragged;
    // each resize stands for both events, so the owner sees Resizing before Resized as it
    // would for a drag. The second pass finds the size unchanged and does nothing.
    ResizeWindow(false);
    run(m_events.resizing);
    ResizeWindow(false);
    run(m_events.resized);
}

// The engine's operations: the snapshot, the layout pass and the report of their failures.
// Each one catches what fails inside it, reports it and returns; the window stays as far as
// the operation got.

void ElasticScaler::InitWin()
{
    try {
        m_Mode = ElasticWindowModule::MoveInPlace;
        takeInitialGeometry();
        GrabAllWindowControls();
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticScaler::GrabAllWindowControls()
{
    try {
        m_aControls.clear();
        const QObjectList children = m_content->children();
        for (QObject *child : children) {
            // Controls are placed by hand in a content widget without a layout, so nothing
            // anchors them to its edges: there are no locks to release here. A child window (a
            // pop-up menu, say) has no rectangle within this one.
            auto *control = qobject_cast<QWidget *>(child);
            if (control && !control->isWindow())
                AddControl(control);
            else
                AddBlankControl();
        }
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticScaler::AddControl(QWidget *control)
{
    try {
        addControl(control);
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticScaler::addControl(QWidget *control)
{
    if (!control)
        throw ElasticError(ElasticErrorKind::NilObject, u"There is no control to add."_s);
    ElasticWindowControl record;
    record.setLeft(control->x());
    record.setTop(control->y());
    record.setHeight(control->height());
    record.setWidth(control->width());
    record.setVisible(!control->isHidden());
    record.setNotARec(false);
    const int type = ElasticControlKind::of(control);
    record.setControlType(type);
    record.setTextSize(ElasticControlType::scalesText(type) ? designTextSize(*control) : 0);
    m_aControls.append(record);
}

void ElasticScaler::AddBlankControl()
{
    try {
        ElasticWindowControl record;
        record.setNotARec(true);
        record.setTextSize(0);
        m_aControls.append(record);
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticScaler::RemoveAllControls()
{
    m_aControls.clear();
}

void ElasticScaler::ResizeWindow(bool force)
{
    try {
        layOut(force);
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticScaler::layOut(bool force)
{
    if (!m_bVisible)
        return;
    const QSize size = m_content->size();
    if (!force && size.width() == rs_WindowWidth && size.height() == rs_WindowHeight)
        return;
    rs_WindowWidth = size.width();
    rs_WindowHeight = size.height();

    const ElasticLayout::Percentages percent =
        ElasticLayout::percentages(size, QSize(m_iInitialWidth, m_iInitialHeight), m_bResizeFonts);

    // Only a window on screen is hidden, and it comes back even when the pass fails.
    const bool hideWhileMoving = m_Mode == ElasticWindowModule::MoveHidden && m_window->isVisible();
    if (hideWhileMoving)
        m_window->hide();
    const auto showAgain = qScopeGuard([this, hideWhileMoving] {
        if (hideWhileMoving)
            m_window->show();
    });

    const QObjectList children = m_content->children();
    for (qsizetype i = 0; i < m_aControls.size(); ++i) {
        const ElasticWindowControl &record = m_aControls.at(i);
        if (record.NotARec())
            continue;
        if (i >= children.size()) {
            throw ElasticError(
                ElasticErrorKind::OutOfBounds,
                u"There is no control %1; the window has %2."_s.arg(i).arg(children.size()));
        }
        QObject *child = children.at(i);
        auto *control = qobject_cast<QWidget *>(child);
        if (!control) {
            throw ElasticError(ElasticErrorKind::IllegalCast,
                               describe(*child, i) + u" is not a control with a rectangle."_s);
        }
        const ElasticLayout::Placement placement = ElasticLayout::place(record, percent);
        control->setGeometry(placement.rect);
        if (!placement.textSize)
            continue;
        if (!ElasticControlKind::is(control, record.ControlType())) {
            throw ElasticError(ElasticErrorKind::IllegalCast,
                               describe(*control, i) +
                                   u" is no longer of kind %1."_s.arg(record.ControlType()));
        }
        ::TextSize::set(control, *placement.textSize);
    }
}

void ElasticScaler::takeInitialGeometry()
{
    m_iInitialLeft = m_window->x();
    m_iInitialTop = m_window->y();
    m_iInitialHeight = m_content->height();
    m_iInitialWidth = m_content->width();
}

void ElasticScaler::ResetSize()
{
    try {
        takeInitialGeometry();
        RemoveAllControls();
        GrabAllWindowControls();
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticScaler::moveInDesign(const QList<QWidget *> &controls, int dy, int heightChange)
{
    try {
        const QObjectList children = m_content->children();
        for (QWidget *control : controls) {
            const qsizetype i = children.indexOf(control);
            if (i < 0 || i >= m_aControls.size() || m_aControls.at(i).NotARec()) {
                throw ElasticError(ElasticErrorKind::KeyNotFound,
                                   u"The control to move has no record."_s);
            }
            m_aControls[i].setTop(m_aControls.at(i).Top() + dy);
        }
        m_iInitialHeight += heightChange;
    } catch (...) {
        ResizeHandleError(std::current_exception());
        return;
    }
    ResizeWindow(true);
}

void ElasticScaler::ResizeFonts(bool enable, bool applyNow)
{
    m_bResizeFonts = enable;
    if (applyNow)
        ResizeWindow(true);
}

void ElasticScaler::ResizeMode(ElasticWindowModule::ElasticWindowResizeMode mode)
{
    m_Mode = mode;
}

void ElasticScaler::ResizeHandleError(const std::exception_ptr &failure)
{
    m_dialogs.messageBox(m_window, elasticErrorText(describeElasticError(failure)));
}

const QList<ElasticWindowControl> &ElasticScaler::controls() const
{
    return m_aControls;
}

QPoint ElasticScaler::initialPosition() const
{
    return {m_iInitialLeft, m_iInitialTop};
}

QSize ElasticScaler::initialSize() const
{
    return {m_iInitialWidth, m_iInitialHeight};
}

bool ElasticScaler::hasOpened() const
{
    return m_bVisible;
}

bool ElasticScaler::resizesFonts() const
{
    return m_bResizeFonts;
}

ElasticWindowModule::ElasticWindowResizeMode ElasticScaler::resizeMode() const
{
    return m_Mode;
}

#include "elasticscaler.moc"
