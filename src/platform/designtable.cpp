// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/designtable.h"

#include "platform/textsize.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>

QLabel *DesignTable::label(const Control &row) const
{
    return label(row, LabelLook{});
}

QLabel *DesignTable::label(const Control &row, const LabelLook &look) const
{
    auto *l = new QLabel(row.caption, m_window);
    l->setAlignment(look.alignment);
    l->setWordWrap(look.wordWrap);
    if (look.color.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, look.color);
        l->setPalette(p);
    }
    place(l, row, look.italic);
    // This has to follow place(), which sets the row's own width. With left 20, width 100 and
    // runsOnTo 200, the box ends at 120, so the label is widened to 180.
    if (look.runsOnTo > row.left + row.width)
        l->resize(look.runsOnTo - row.left, row.height);
    return l;
}

QPushButton *DesignTable::pushButton(const Control &row) const
{
    auto *button = new QPushButton(row.caption, m_window);
    place(button, row);
    return button;
}

QToolButton *DesignTable::bevelButton(const Control &row) const
{
    auto *button = new QToolButton(m_window);
    button->setText(row.caption);
    // Text only, so the button never reserves room for an icon.
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(false);
    place(button, row);
    return button;
}

QLineEdit *DesignTable::textField(const Control &row, bool readOnly) const
{
    // add() asserts that the row has no caption, so a text field's row must leave it empty.
    auto *field = add<QLineEdit>(row);
    field->setFrame(true);
    field->setReadOnly(readOnly);
    return field;
}

QCheckBox *DesignTable::checkBox(const Control &row) const
{
    auto *box = new QCheckBox(row.caption, m_window);
    place(box, row);
    return box;
}

QSlider *DesignTable::slider(const Control &row, Range range) const
{
    auto *s = new QSlider(Qt::Horizontal, m_window);
    place(s, row);
    // The range goes before the value, because setValue cuts the value to the range in force.
    // Under QSlider's default of 0 to 99, a value of 150 would become 99.
    s->setRange(range.minimum, range.maximum);
    s->setValue(range.value);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

QListWidget *DesignTable::listBox(const Control &row, const QStringList &rows) const
{
    auto *list = add<QListWidget>(row);
    list->addItems(rows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::StyledPanel);
    // Set after the rows are in, so the list starts without a current row.
    list->setCurrentRow(-1);
    return list;
}

QLabel *DesignTable::picture(const Control &row, const QPixmap &pixmap) const
{
    auto *canvas = add<QLabel>(row);
    canvas->setPixmap(pixmap);
    // The pixmap is stretched to fill the label in both directions, so a row of other proportions
    // than the picture distorts it.
    canvas->setScaledContents(true);
    return canvas;
}

QProgressBar *DesignTable::progressBar(const Control &row, int maximum) const
{
    auto *bar = add<QProgressBar>(row);
    // With a maximum of 0 both ends are equal, and QProgressBar then shows a busy indicator
    // instead of a share done.
    bar->setRange(0, maximum);
    bar->setValue(0);
    return bar;
}

void DesignTable::setTabOrder(std::vector<TabStop> stops)
{
    // A stable sort keeps stops with equal indices in the order they were listed.
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TabStop &a, const TabStop &b) { return a.index < b.index; });
    // The pairs must be linked from first to last. Stops A, B and C with indices 3, 1 and 2 give B
    // to C, then C to A. An empty list or a single stop links nothing.
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].control, stops[i].control);
}

void DesignTable::place(QWidget *control, const Control &row, bool italic)
{
    if (row.name)
        control->setObjectName(QLatin1StringView(row.name));
    control->setGeometry(row.left, row.top, row.width, row.height);
    // Only what the row sets is set; the rest of the font still follows the
    // window's.
    if (row.bold || italic) {
        // A fresh QFont has nothing set, so setFont passes on only the weight or slant and takes
        // the rest from the parent. Starting from the control's current font could pin attributes
        // that should follow the window.
        QFont font;
        if (row.bold)
            font.setBold(true);
        if (italic)
            font.setItalic(true);
        control->setFont(font);
    }
    // setFont replaces the font set on the control before, so the size is applied after it.
    if (row.textSize > 0)
        TextSize::set(control, row.textSize);
}
