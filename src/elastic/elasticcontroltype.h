// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The kind codes an ElasticWindowControl records, in the order a control is tested against
// them: the first kind a control matches is its code.
namespace ElasticControlType {

enum : int {
    BevelButton = 0,
    CheckBox = 1,
    ComboBox = 2,
    DataControl = 3,
    TextField = 4,
    GroupBox = 5,
    ListBox = 6,
    PopupMenu = 7,
    PushButton = 8,
    RadioButton = 9,
    Label = 10,
    TabPanel = 11,
    // Any other control with a rectangle: moved and sized, its text left alone.
    Other = 999,
};

constexpr bool scalesText(int type)
{
    return type >= BevelButton && type <= TabPanel;
}

} // namespace ElasticControlType
