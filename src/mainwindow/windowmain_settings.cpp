// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and the editor's settings, tied in one place.
#include "mainwindow/windowmain.h"

#include "platform/backcolor.h"
#include "platform/listbox.h"
#include "platform/textarea.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSlider>
#include <algorithm>

void WindowMain::bindSettings()
{
    // The settings start as the controls do.
    settings.setFontSize(SliderFontSize->value());
    settings.setSpeed(SliderTalkSpeed->value());
    settings.setVoice(ListBox::Text(*ListboxVoices));
    if (const int row = ListBox::ListIndex(*ListboxHighlightText); row >= 0)
        settings.setHighlightMode(EditorSettings::Highlight(row));
    settings.setBold(CheckBoxBold->isChecked());
    settings.setWindowColor(BackColor::of(*content()));
    settings.setFColor(EditFieldMemo->TextColor());
    settings.setBackColor(EditFieldMemo->BackColor());

    // What the user moves. These come before the controls' own handlers,
    // which save the preferences from the settings.
    connect(SliderFontSize, &QSlider::valueChanged, &settings, &EditorSettings::setFontSize);
    connect(SliderTalkSpeed, &QSlider::valueChanged, &settings, &EditorSettings::setSpeed);
    connect(ListboxVoices, &QListWidget::itemSelectionChanged, this,
            [this] { settings.setVoice(ListBox::Text(*ListboxVoices)); });
    connect(ListboxHighlightText, &QListWidget::itemSelectionChanged, this, [this] {
        if (const int row = ListBox::ListIndex(*ListboxHighlightText); row >= 0)
            settings.setHighlightMode(EditorSettings::Highlight(row));
    });

    // The colour window changes the colours through the settings; the
    // preferences, when read, show them all at once (showSettings).
    connect(&settings, &EditorSettings::WindowColorChanged, this,
            [this](const QColor &colour) { BackColor::set(*content(), colour); });
    connect(&settings, &EditorSettings::FColorChanged, EditFieldMemo, &TextArea::setTextColor);
    connect(&settings, &EditorSettings::BackColorChanged, EditFieldMemo, &TextArea::setBackColor);
}

void WindowMain::showSettings()
{
    SliderFontSize->setValue(settings.FontSize());
    EditFieldMemo->setTextSize(SliderFontSize->value());
    StaticTextFontSize->setText(QString::number(SliderFontSize->value()));
    SliderTalkSpeed->setValue(settings.Speed());
    StaticTextSpeekingSpeedNumber->setText(QString::number(SliderTalkSpeed->value()));
    showVoice();
    CheckBoxBold->setChecked(settings.Bold());
    BackColor::set(*content(), settings.WindowColor());
    EditFieldMemo->setTextColor(settings.FColor());
    EditFieldMemo->setBackColor(settings.BackColor());
    ListboxHighlightText->setCurrentRow(int(settings.HighlightMode()));
}

void WindowMain::showVoice()
{
    // The voice named, in any letter case (the last of two rows that share
    // the name), else one that was once called so, else the first; the
    // setting then names the row shown.
    if (ListboxVoices->count() > 0) {
        int chosen = -1;
        for (int row = 0; row < ListboxVoices->count(); ++row) {
            if (ListboxVoices->item(row)->text().compare(settings.Voice(), Qt::CaseInsensitive) == 0)
                chosen = row;
        }
        for (int row = 0; chosen < 0 && row < ListboxVoices->count(); ++row) {
            if (Voices.value(row + 1).wasCalled(settings.Voice()))
                chosen = row;
        }
        ListboxVoices->setCurrentRow(std::max(chosen, 0));
    }
    settings.setVoice(ListBox::Text(*ListboxVoices));
}
