// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/windowprintdialog.h"

#include "platform/designtable.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace Qt::StringLiterals;

WindowPrintDialog::WindowPrintDialog(int &PrintFontSize, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_PrintFontSize(PrintFontSize)
{
    // The title is the one the user has always seen on this window.
    setWindowTitle(tr("New File Dialog"));
    setFixedSize(620, 375);
    setModal(true);

    const DesignTable t(this);
    // clang-format off
    //                            name               caption                                            left  top  width  height  size  bold
    StaticText1    = t.label(    {"StaticText1",    tr("Select Printing Font Size"),                      33,  20,   553,     56,   30, true});
    LabelSelect    = t.label(    {"LabelSelect",    tr("Move the Slider to Select Printing Font Size"),   33,  84,   546,     26,   18, false});
    SliderFontSize = t.slider(   {"SliderFontSize", {},                                                  33, 137,   546,     23,    0, false},
                                 {.minimum = 10, .maximum = 128, .value = 12});
    LabelFontSize  = t.label(    {"LabelFontSize",  u"12"_s,                                             33, 172,   546,     48,   30, true});
    PushButtonOK   = t.pushButton({"PushButtonOK",  tr("OK"),                                             232, 305,   156,     42,   25, true});
    // clang-format on
    SliderFontSize->setPageStep(20);
    PushButtonOK->setDefault(true);

    connect(SliderFontSize, &QSlider::valueChanged, this,
            &WindowPrintDialog::SliderFontSize_ValueChanged);
    connect(PushButtonOK, &QPushButton::clicked, this, &WindowPrintDialog::PushButtonOK_Action);
}

void WindowPrintDialog::SliderFontSize_ValueChanged(int value)
{
    LabelFontSize->setText(QString::number(value));
}

void WindowPrintDialog::PushButtonOK_Action()
{
    m_PrintFontSize = SliderFontSize->value();
    accept();
}

void WindowPrintDialog::reject()
{
    // No close box and no Cancel: the window closes only with a size chosen.
}
