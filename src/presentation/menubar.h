// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/switches.h"

#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenuBar;
class QWidget;

// A menu bar built from a table of commands: each item once, with its name
// (the QAction's object name), caption, shortcut and what it runs.
namespace MenuBar {

struct Item
{
    const char *name;
    // "-" for a separator; "&" marks the access key.
    QString caption;
    QString shortcut;
    // What choosing the item does; nothing for a separator or a submenu.
    std::function<void()> run;
    // A submenu's items.
    std::vector<Item> submenu;
    // A check item: what choosing it does, told whether it is now ticked.
    std::function<void(bool)> toggled;
    // A check item that shows a setting: ticked while this says so, looked
    // at again after each choice and whenever `changes` tells of a change.
    std::function<bool()> ticked;
    const IniSwitch *changes = nullptr;
};

struct Menu
{
    const char *name;
    QString caption;
    std::vector<Item> items;
};

Item command(const char *name, QString caption, QString shortcut, std::function<void()> run);
Item separator(const char *name);
Item submenu(const char *name, QString caption, std::vector<Item> items);
// An item that is ticked or not, choosing it changes which.
Item check(const char *name, QString caption, std::function<void(bool)> toggled);
// A check item for a switch: ticked while it is on, choosing it turns it
// over and then runs `then`, told whether it is on.
Item check(const char *name, QString caption, FlagSwitch &flag,
           std::function<void(bool)> then = {});
// One of the items for a switch's values: ticked while the switch holds that
// value; choosing it sets that value, or runs `instead`, which does.
template<typename Switch, typename Value>
Item choice(const char *name, QString caption, Switch &setting, Value value,
            std::function<void()> instead = {})
{
    Item item = check(name, std::move(caption), [&setting, value, instead](bool) {
        if (instead)
            instead();
        else
            setting.set(value);
    });
    item.ticked = [&setting, value] { return setting.value() == value; };
    item.changes = &setting;
    return item;
}

// Builds the menus, left to right, into a new menu bar owned by parent, each
// item running its command when chosen.
QMenuBar *create(QWidget *parent, const std::vector<Menu> &menus);

// The item of that name, or null.
QAction *item(const QMenuBar &menuBar, QStringView name);

} // namespace MenuBar
