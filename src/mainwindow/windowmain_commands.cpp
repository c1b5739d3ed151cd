// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands, each once: its menu item's name, caption with
// access key, shortcut, and what it runs. The menu bar is built from it.
#include "mainwindow/windowmain.h"

#include "platform/textarea.h"
#include "presentation/menubar.h"

using namespace Qt::StringLiterals;
using MenuBar::check;
using MenuBar::command;
using MenuBar::separator;

std::vector<MenuBar::Menu> WindowMain::commandTable()
{
    // clang-format off
    return {
        {"MenuFile", u"&File"_s, {
            command("MenuNew",                u"&New"_s,                 u"Ctrl+N"_s,       [this] { MenuNew_Action(); }),
            command("MenuOpen",               u"&Open"_s,                u"Ctrl+O"_s,       [this] { MenuOpen_Action(); }),
            command("MenuSave",               u"&Save"_s,                u"Ctrl+S"_s,       [this] { MenuSave_Action(); }),
            command("MenuSaveAs",             u"Save &As"_s,             u"Ctrl+Shift+S"_s, [this] { MenuSaveAs_Action(); }),
            command("MenuPrint",              u"&Print"_s,               u"Ctrl+P"_s,       [this] { MenuPrint_Action(); }),
            separator("UntitledSeparator3"),
            command("MenuSaveToSound",        u"Sa&ve to Sound"_s,       u"Ctrl+W"_s,       [this] { MenuSaveToSound_Action(); }),
            separator("UntitledSeparator2"),
            command("MenuExit",               u"E&xit"_s,                u"Alt+F4"_s,       [this] { MenuExit_Action(); }),
        }},
        {"MenuEdit", u"&Edit"_s, {
            command("MenuUndo",               u"Can't &Undo"_s,          u"Ctrl+Z"_s,       [this] { MenuUndo_Action(); }),
            separator("UntitledSeparator5"),
            // Cut and copy are the text area's own.
            command("EditCut",                u"Cu&t"_s,                 u"Ctrl+X"_s,       [this] { EditFieldMemo->cut(); }),
            command("EditCopy",               u"Copy"_s,                 u"Ctrl+C"_s,       [this] { EditFieldMemo->copy(); }),
            command("EditPaste",              u"&Paste"_s,               u"Ctrl+V"_s,       [this] { EditPaste_Action(); }),
            command("MenuSelectAll",          u"&Select All"_s,          u"Ctrl+A"_s,       [this] { MenuSelectAll_Action(); }),
            separator("UntitledSeparator1"),
            command("MenuBold",               u"&Bold"_s,                u"Ctrl+B"_s,       [this] { MenuBold_Action(); }),
            separator("UntitledSeparator0"),
            command("MenuIncFont",            u"&Increase Font"_s,       u"Ctrl+="_s,       [this] { MenuIncFont_Action(); }),
            command("MenuDecFont",            u"&Decrease Font"_s,       u"Ctrl+-"_s,       [this] { MenuDecFont_Action(); }),
            separator("UntitledSeparator4"),
            command("MenuColor",              u"C&hange Colors"_s,       u"Ctrl+L"_s,       [this] { MenuColor_Action(); }),
            separator("UntitledSeparator6"),
            MenuBar::submenu("MenuSpellingDictionary", u"Spelling &Dictionary"_s, {
                command("MenuSpellingBr",        u"&British English"_s, {}, [this] { MenuSpellingBr_Action(); }),
                command("MenuSpellingUS",        u"&US English +"_s,    {}, [this] { MenuSpellingUS_Action(); }),
                command("MenuSpellingFrench",    u"&French"_s,          {}, [this] { MenuSpellingFrench_Action(); }),
                command("MenuSpellingGerman",    u"&German"_s,          {}, [this] { MenuSpellingGerman_Action(); }),
                command("MenuSpellingIcelandic", u"&Icelandic"_s,       {}, [this] { MenuSpellingIcelandic_Action(); }),
                command("MenuSpellingItalian",   u"&Italian"_s,         {}, [this] { MenuSpellingItalian_Action(); }),
                command("MenuSpellingSpanish",   u"&Spanish"_s,         {}, [this] { MenuSpellingSpanish_Action(); }),
            }),
            command("MenuSpellCheck",         u"Spe&ll Check"_s,         u"Ctrl+;"_s,       [this] { MenuSpellCheck_Action(); }),
        }},
        {"MenuReading", u"&Reading"_s, {
            command("MenuReadStart",          u"R&ead From Start  "_s,   u"Ctrl+R"_s,       [this] { MenuReadStart_Action(); }),
            command("MenuReadFromCursor",     u"Re&ad From Cursor"_s,    u"Ctrl+E"_s,       [this] { MenuReadFromCursor_Action(); }),
            command("MenuStop",               u"&Stop Reading"_s,        u"Ctrl+T"_s,       [this] { MenuStop_Action(); }),
            separator("UntitledSeparator"),
            command("MenuIncreaseSpeed",      u"&Increase Speed"_s,      u"Ctrl+]"_s,       [this] { MenuIncreaseSpeed_Action(); }),
            command("MenuDecreaseSpeed",      u"&Decrease Speed"_s,      u"Ctrl+["_s,       [this] { MenuDecreaseSpeed_Action(); }),
            separator("UntitledSeparator7"),
            command("MenuSpeakSelection",     tr("Spea&k Selection"),      u"Ctrl+D"_s,       [this] { MenuSpeakSelection_Action(); }),
            MenuBar::submenu("MenuSpeakAsIType", tr("Speak As I &Type"), {
                check("MenuEchoLetters",      tr("&Letters"),   [this](bool on) { MenuEchoLetters_Action(on); }),
                check("MenuEchoWords",        tr("&Words"),     [this](bool on) { MenuEchoWords_Action(on); }),
                check("MenuEchoSentences",    tr("S&entences"), [this](bool on) { MenuEchoSentences_Action(on); }),
            }),
        }},
        {"MenuHighlight", u"&Highlight"_s, {
            command("MenuHighlightSentence",  u"Highlight &Sentence"_s,  u"Ctrl+I"_s,       [this] { MenuHighlightSentence_Action(); }),
            command("MenuHighlightWord",      u"Highlight &Word"_s,      u"Ctrl+U"_s,       [this] { MenuHighlightWord_Action(); }),
            command("MenuNoHighlight",        u"&No Highlight"_s,        u"Ctrl+K"_s,       [this] { MenuNoHighlight_Action(); }),
        }},
        {"HelpMenu", u"&Help"_s, {
            command("MenuHelp",               u"Hel&p"_s,                u"Ctrl+Shift+H"_s, [this] { MenuHelp_Action(); }),
            command("MenuAbout",              u"&About Merrivox"_s,      u"Ctrl+Shift+A"_s, [this] { MenuAbout_Action(); }),
        }},
    };
    // clang-format on
}
