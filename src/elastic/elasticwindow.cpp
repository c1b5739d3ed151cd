// SPDX-License-Identifier: GPL-3.0-or-later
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

ElasticScaler &ElasticWindow::scaler() const
{
    return *m_scaler;
}

void ElasticWindow::Event_Open() {}

void ElasticWindow::Event_Opened() {}

void ElasticWindow::Event_Resizing() {}

void ElasticWindow::Event_Resized() {}

void ElasticWindow::Event_Activate() {}
