#include "presentation/menubar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace MenuBar {

const QList<Menu> &tree()
{
    // clang-format off
    static const QList<Menu> menus = {
        {"MenuFile", u"&File"_s, {
            {"MenuNew",                u"&New"_s,                 u"Ctrl+N"_s},
            {"MenuOpen",               u"&Open"_s,                u"Ctrl+O"_s},
            {"MenuSave",               u"&Save"_s,                u"Ctrl+S"_s},
            {"MenuSaveAs",             u"Save &As"_s,             u"Ctrl+Shift+S"_s},
            {"MenuPrint",              u"&Print"_s,               u"Ctrl+P"_s},
            {"UntitledSeparator3",     u"-"_s,                    {}},
            {"MenuSaveToSound",        u"Sa&ve to Sound"_s,       u"Ctrl+W"_s},
            {"UntitledSeparator2",     u"-"_s,                    {}},
            {"MenuExit",               u"E&xit"_s,                u"Alt+F4"_s},
        }},
        {"MenuEdit", u"&Edit"_s, {
            {"MenuUndo",               u"Can't &Undo"_s,          u"Ctrl+Z"_s},
            {"UntitledSeparator5",     u"-"_s,                    {}},
            {"EditCut",                u"Cu&t"_s,                 u"Ctrl+X"_s},
            {"EditCopy",               u"Copy"_s,                 u"Ctrl+C"_s},
            {"EditPaste",              u"&Paste"_s,               u"Ctrl+V"_s},
            {"MenuSelectAll",          u"&Select All"_s,          u"Ctrl+A"_s},
            {"UntitledSeparator1",     u"-"_s,                    {}},
            {"MenuBold",               u"&Bold"_s,                u"Ctrl+B"_s},
            {"UntitledSeparator0",     u"-"_s,                    {}},
            {"MenuIncFont",            u"&Increase Font"_s,       u"Ctrl+="_s},
            {"MenuDecFont",            u"&Decrease Font"_s,       u"Ctrl+-"_s},
            {"UntitledSeparator4",     u"-"_s,                    {}},
            {"MenuColor",              u"C&hange Colors"_s,       u"Ctrl+L"_s},
            {"UntitledSeparator6",     u"-"_s,                    {}},
            {"MenuSpellingDictionary", u"Spelling &Dictionary"_s, {}},
            {"MenuSpellCheck",         u"Spe&ll Check"_s,         u"Ctrl+;"_s},
        }},
        {"MenuReading", u"&Reading"_s, {
            {"MenuReadStart",          u"R&ead From Start  "_s,   u"Ctrl+R"_s},
            {"MenuReadFromCursor",     u"Re&ad From Cursor"_s,    u"Ctrl+E"_s},
            {"MenuStop",               u"&Stop Reading"_s,        u"Ctrl+T"_s},
            {"UntitledSeparator",      u"-"_s,                    {}},
            {"MenuIncreaseSpeed",      u"&Increase Speed"_s,      u"Ctrl+]"_s},
            {"MenuDecreaseSpeed",      u"&Decrease Speed"_s,      u"Ctrl+["_s},
        }},
        {"MenuHighlight", u"&Highlight"_s, {
            {"MenuHighlightSentence",  u"Highlight &Sentence"_s,  u"Ctrl+I"_s},
            {"MenuHighlightWord",      u"Highlight &Word"_s,      u"Ctrl+U"_s},
            {"MenuNoHighlight",        u"&No Highlight"_s,        u"Ctrl+K"_s},
        }},
        {"HelpMenu", u"&Help"_s, {
            {"MenuHelp",               u"Hel&p"_s,                u"Ctrl+Shift+H"_s},
            {"MenuAbout",              u"&About Merrivox"_s,      u"Ctrl+Shift+A"_s},
        }},
    };
    // clang-format on
    return menus;
}

const QList<Item> &spellingItems()
{
    // clang-format off
    static const QList<Item> items = {
        {"MenuSpellingBr",        u"&British English"_s, {}},
        {"MenuSpellingUS",        u"&US English +"_s,    {}},
        {"MenuSpellingFrench",    u"&French"_s,          {}},
        {"MenuSpellingGerman",    u"&German"_s,          {}},
        {"MenuSpellingIcelandic", u"&Icelandic"_s,       {}},
        {"MenuSpellingItalian",   u"&Italian"_s,         {}},
        {"MenuSpellingSpanish",   u"&Spanish"_s,         {}},
    };
    // clang-format on
    return items;
}

namespace {

void addItems(QMenu *menu, const QList<Item> &items)
{
    for (const Item &item : items) {
        QAction *action = nullptr;
        if (qstrcmp(item.name, "MenuSpellingDictionary") == 0) {
            QMenu *submenu = menu->addMenu(item.caption);
            submenu->setObjectName(QLatin1StringView(item.name));
            addItems(submenu, spellingItems());
            action = submenu->menuAction();
        } else if (item.caption == u"-") {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(item.caption);
            if (!item.shortcut.isEmpty())
                action->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
        }
        action->setObjectName(QLatin1StringView(item.name));
    }
}

} // namespace

QMenuBar *create(QWidget *parent)
{
    auto *bar = new QMenuBar(parent);
    bar->setObjectName(u"Menu"_s);
    for (const Menu &m : tree()) {
        QMenu *menu = bar->addMenu(m.caption);
        menu->setObjectName(QLatin1StringView(m.name));
        menu->menuAction()->setObjectName(QLatin1StringView(m.name));
        addItems(menu, m.items);
    }
    return bar;
}

QAction *item(const QMenuBar &menuBar, QStringView name)
{
    const QList<QAction *> actions = menuBar.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}

} // namespace MenuBar
