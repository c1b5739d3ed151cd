#pragma once

#include <QList>
#include <QString>

class QAction;
class QMenuBar;
class QWidget;

// The main window's menu bar: five menus and the spelling-language submenu.
// Every item is a QAction named as the window binds its handler (MenuNew,
// EditCut, MenuSpellingFrench, ...); separators are named too.
namespace MenuBar {

struct Item
{
    const char *name;
    // "-" for a separator; "&" marks the access key.
    QString caption;
    QString shortcut;
};

struct Menu
{
    const char *name;
    QString caption;
    QList<Item> items;
};

// The designed tree, menus left to right, items top to bottom. The item
// named MenuSpellingDictionary is the submenu spellingItems() fills.
const QList<Menu> &tree();
const QList<Item> &spellingItems();

// Builds the tree into a new menu bar owned by parent.
QMenuBar *create(QWidget *parent);

// The item of that name, or null.
QAction *item(const QMenuBar &menuBar, QStringView name);

} // namespace MenuBar
