// SPDX-License-Identifier: GPL-3.0-or-later
#include "elastic/elasticwindowcontrol.h"

// Coordinates are those of the content widget, not the screen: addControl() fills them from the
// control's own x() and y(). Nothing here updates them after a pass, so repeated resizes don't add
// up rounding errors.
int ElasticWindowControl::Left() const
{
    return m_iLeft;
}

void ElasticWindowControl::setLeft(int left)
{
    m_iLeft = left;
}

int ElasticWindowControl::Top() const
{
    return m_iTop;
}

void ElasticWindowControl::setTop(int top)
{
    m_iTop = top;
}

int ElasticWindowControl::Width() const
{
    return m_iWidth;
}

void ElasticWindowControl::setWidth(int width)
{
    m_iWidth = width;
}

int ElasticWindowControl::Height() const
{
    return m_iHeight;
}

void ElasticWindowControl::setHeight(int height)
{
    m_iHeight = height;
}

bool ElasticWindowControl::NotARec() const
{
    return m_bNotARec;
}

// A blank record holds a place in the list so that record i still belongs to child i of the
// content, the index layOut() uses for its lookup.
void ElasticWindowControl::setNotARec(bool notARec)
{
    m_bNotARec = notARec;
}

int ElasticWindowControl::TextSize() const
{
    return m_iTextSize;
}

// Blank records and kinds whose text isn't scaled pass 0 too, so they read back as 13.
void ElasticWindowControl::setTextSize(int textSize)
{
    // Controls drawn with the system's default size scale from 13 points, the size the
    // layouts were designed around.
    m_iTextSize = textSize == 0 ? 13 : textSize;
}

bool ElasticWindowControl::Visible() const
{
    return m_bVisible;
}

void ElasticWindowControl::setVisible(bool visible)
{
    m_bVisible = visible;
}

int ElasticWindowControl::ControlType() const
{
    return m_iControlType;
}

void ElasticWindowControl::setControlType(int controlType)
{
    m_iControlType = controlType;
}
