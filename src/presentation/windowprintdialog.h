// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSlider;

// Asks for the font size to print with. Its only way out is OK, which writes
// the slider's value into the size it was given; Escape does nothing.
class WindowPrintDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowPrintDialog)

public:
    explicit WindowPrintDialog(int &PrintFontSize, QWidget *parent = nullptr);

    QLabel *StaticText1 = nullptr;
    QLabel *LabelSelect = nullptr;
    QSlider *SliderFontSize = nullptr;
    QLabel *LabelFontSize = nullptr;
    QPushButton *PushButtonOK = nullptr;

public slots:
    void reject() override;

private:
    void SliderFontSize_ValueChanged(int value);
    void PushButtonOK_Action();

    int &m_PrintFontSize;
};
