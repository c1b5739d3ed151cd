// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/appearance.h"

#include "platform/dialogs.h"
#include "platform/textarea.h"
#include "presentation/windowcolor.h"
#include "settings/editorsettings.h"

#include <QCoreApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSlider>

using namespace Qt::StringLiterals;

// Applies size, bold and colour choices to the window's widgets and settings. A menu step moves
// the slider, whose value then goes to the text area and the label. BoldText toggles and saves,
// leaving showBold to bring the controls and the setting into line. Colour changes go into the
// settings and request a repaint, without calling SavePrefs until keepColors.
Appearance::Appearance(Window window)
    : m_window(std::move(window))
{}

void Appearance::SliderFontSize_ValueChanged()
{
    const int size = m_window.SliderFontSize.value();
    m_window.EditFieldMemo.setTextSize(size);
    m_window.StaticTextFontSize.setText(QString::number(size));
    m_window.SavePrefs();
}

void Appearance::MenuIncFont_Action()
{
    stepFontSize(1);
}

void Appearance::MenuDecFont_Action()
{
    stepFontSize(-1);
}

void Appearance::stepFontSize(int step)
{
    // The slider keeps to 10..350; its change handler sizes the text.
    QSlider &slider = m_window.SliderFontSize;
    // QSlider clamps to its range: at 350, a step of 1 leaves 350. Reading the value back below
    // keeps the text and the label within the same limits.
    slider.setValue(slider.value() + step);
    m_window.EditFieldMemo.setTextSize(slider.value());
    m_window.StaticTextFontSize.setText(QString::number(slider.value()));
}

void Appearance::BoldText()
{
    if (m_window.StartingUp)
        return;
    // The setting gives the old state, not the check box, which a click has already flipped by the
    // time its signal arrives.
    showBold(!m_window.settings.Bold());
    m_window.SavePrefs();
}

void Appearance::showBold(bool bold)
{
    m_window.EditFieldMemo.setBold(bold);
    m_window.CheckBoxBold.setChecked(bold);
    // MenuBold may be an empty function or return null, and either leaves the caption alone. The
    // caption names what choosing the item would do next, so bold text shows "UnBold".
    if (QAction *item = m_window.MenuBold ? m_window.MenuBold() : nullptr)
        item->setText(bold ? QCoreApplication::translate("Appearance", "UnBold") : QCoreApplication::translate("Appearance", "Bold"));
    m_window.settings.setBold(bold);
}

void Appearance::ShowColors()
{
    WindowColor colors(*this, &m_window.window);
    colors.exec();
}

void Appearance::changeWindowColor()
{
    // An empty result changes no setting and requests no repaint.
    if (const auto colour = pickColor()) {
        m_window.settings.setWindowColor(*colour);
        redraw();
    }
}

void Appearance::changeFontColor()
{
    if (const auto colour = pickColor()) {
        m_window.settings.setFColor(*colour);
        redraw();
    }
}

void Appearance::changeBackgroundColor()
{
    if (const auto colour = pickColor()) {
        m_window.settings.setBackColor(*colour);
        redraw();
    }
}

std::optional<QColor> Appearance::pickColor()
{
    // The picker always starts from black, whatever the colour is now.
    return m_window.dialogs.pickColor(&m_window.window, Qt::black, QCoreApplication::translate("Appearance", "Select a Color"));
}

void Appearance::changeToDefaultColors()
{
    m_window.settings.setWindowColor(DefaultWindowColor);
    m_window.settings.setFColor(DefaultTextColor);
    m_window.settings.setBackColor(DefaultBackgroundColor);
    redraw();
}

void Appearance::keepColors()
{
    m_window.SavePrefs();
}

void Appearance::redraw()
{
    // update() queues a paint event instead of painting at once, so the settings must be set by
    // the time control returns to the event loop.
    m_window.window.update();
    m_window.content.update();
}
