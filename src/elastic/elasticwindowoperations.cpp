// The engine's operations: the snapshot, the layout pass and the report of their failures.
// Each one catches what fails inside it, reports it and returns; the window stays as far as
// the operation got.

#include "elastic/elasticcontrolkind.h"
#include "elastic/elasticcontroltype.h"
#include "elastic/elasticerror.h"
#include "elastic/elasticlayout.h"
#include "elastic/elasticwindow.h"
#include "platform/dialogs.h"
#include "platform/textsize.h"

#include <QFont>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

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

void ElasticWindow::InitWin()
{
    try {
        m_Mode = ElasticWindowModule::MoveInPlace;
        takeInitialGeometry();
        GrabAllWindowControls();
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticWindow::GrabAllWindowControls()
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

void ElasticWindow::AddControl(QWidget *control)
{
    try {
        addControl(control);
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticWindow::addControl(QWidget *control)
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

void ElasticWindow::AddBlankControl()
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

void ElasticWindow::RemoveAllControls()
{
    m_aControls.clear();
}

void ElasticWindow::ResizeWindow(bool force)
{
    try {
        layOut(force);
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticWindow::layOut(bool force)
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
    const bool hideWhileMoving = m_Mode == ElasticWindowModule::MoveHidden && isVisible();
    if (hideWhileMoving)
        hide();
    const auto showAgain = qScopeGuard([this, hideWhileMoving] {
        if (hideWhileMoving)
            show();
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

void ElasticWindow::takeInitialGeometry()
{
    m_iInitialLeft = x();
    m_iInitialTop = y();
    m_iInitialHeight = m_content->height();
    m_iInitialWidth = m_content->width();
}

void ElasticWindow::ResetSize()
{
    try {
        takeInitialGeometry();
        RemoveAllControls();
        GrabAllWindowControls();
    } catch (...) {
        ResizeHandleError(std::current_exception());
    }
}

void ElasticWindow::ResizeFonts(bool enable, bool applyNow)
{
    m_bResizeFonts = enable;
    if (applyNow)
        ResizeWindow(true);
}

void ElasticWindow::ResizeMode(ElasticWindowModule::ElasticWindowResizeMode mode)
{
    m_Mode = mode;
}

void ElasticWindow::ResizeHandleError(const std::exception_ptr &failure)
{
    m_dialogs.messageBox(this, elasticErrorText(describeElasticError(failure)));
}
