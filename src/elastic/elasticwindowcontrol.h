// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMetaType>

// What the layout remembers of one control at the snapshot. Every pass recomputes the control
// from this record, never from the control's current state.
class ElasticWindowControl final
{
    Q_GADGET
    Q_PROPERTY(int Left READ Left WRITE setLeft)
    Q_PROPERTY(int Top READ Top WRITE setTop)
    Q_PROPERTY(int Width READ Width WRITE setWidth)
    Q_PROPERTY(int Height READ Height WRITE setHeight)
    Q_PROPERTY(bool NotARec READ NotARec WRITE setNotARec)
    Q_PROPERTY(int TextSize READ TextSize WRITE setTextSize)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(int ControlType READ ControlType WRITE setControlType)

public:
    int Left() const;
    void setLeft(int left);
    int Top() const;
    void setTop(int top);
    int Width() const;
    void setWidth(int width);
    int Height() const;
    void setHeight(int height);

    // A placeholder for a control without a rectangle; passes skip it.
    bool NotARec() const;
    void setNotARec(bool notARec);

    // In points; 0 (the system's default size) is stored as 13.
    int TextSize() const;
    void setTextSize(int textSize);

    bool Visible() const;
    void setVisible(bool visible);

    // One of ElasticControlType.
    int ControlType() const;
    void setControlType(int controlType);

private:
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bNotARec = false;
    int m_iTextSize = 13;
    bool m_bVisible = false;
    int m_iControlType = 0;
};
