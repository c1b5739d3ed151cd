// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPixmap;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolButton;

// Builds a fixed window the way its design table reads: one call per row,
// the call's name is the row's kind, and the row gives the control's name,
// caption, place, text size and weight.
//
//     const DesignTable t(this);
//     //                   name              caption    left  top  width  height  size  bold
//     Save = t.pushButton({"PushButtonSave", u"Save"_s,  259, 298,   156,     42,   25, true});
class DesignTable final
{
public:
    // The columns every row has. A text size of 0 keeps the toolkit's own
    // font size, which the elastic layout treats as "no size of its own".
    struct Control
    {
        const char *name = nullptr;
        QString caption{};
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        int textSize = 0;
        bool bold = false;
    };

    struct LabelLook
    {
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        bool wordWrap = false;
        bool italic = false;
        // An invalid colour keeps the theme's text colour.
        QColor color{};
        // Where nothing lies to the right of the box, the caption may run on
        // up to this left coordinate, so that it is never cut short; 0: the
        // box is all it has.
        int runsOnTo = 0;
    };

    struct Range
    {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
    };

    // A control's place in the keyboard order, as the design numbers it.
    struct TabStop
    {
        int index = 0;
        QWidget *control = nullptr;
    };

    explicit DesignTable(QWidget *window)
        : m_window(window)
    {}

    QLabel *label(const Control &row) const;
    QLabel *label(const Control &row, const LabelLook &look) const;
    QPushButton *pushButton(const Control &row) const;
    // A flat button whose caption fills it, drawn with a bevel.
    QToolButton *bevelButton(const Control &row) const;
    // A one-line text field with a border, empty.
    QLineEdit *textField(const Control &row, bool readOnly) const;
    QCheckBox *checkBox(const Control &row) const;
    // Moves one step per key or click.
    QSlider *slider(const Control &row, Range range) const;
    // A single-choice list with nothing chosen yet.
    QListWidget *listBox(const Control &row, const QStringList &rows) const;
    // A picture scaled to the row's rectangle.
    QLabel *picture(const Control &row, const QPixmap &pixmap) const;
    QProgressBar *progressBar(const Control &row, int maximum) const;

    // A control of any other kind (the text area, say): named, placed and
    // lettered like the rest. Such a kind has no caption.
    template<class Widget>
    Widget *add(const Control &row) const
    {
        Q_ASSERT(row.caption.isEmpty());
        auto *control = new Widget(m_window);
        place(control, row);
        return control;
    }

    // Chains the keyboard order by the design's tab indices, lowest first,
    // whatever order the stops are listed in.
    static void setTabOrder(std::vector<TabStop> stops);

private:
    static void place(QWidget *control, const Control &row, bool italic = false);

    QWidget *m_window;
};
