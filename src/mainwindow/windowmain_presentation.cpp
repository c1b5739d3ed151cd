// The main window's menu bar, its enabling pass, and the appearance and
// clipboard commands.

#include "mainwindow/windowmain.h"

#include "documents/document.h"
#include "platform/textarea.h"
#include "presentation/appearance.h"
#include "presentation/clipboard.h"
#include "presentation/help.h"
#include "presentation/menubar.h"
#include "presentation/printing.h"
#include "presentation/windowabout.h"
#include "spelling/spellinglanguages.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <functional>

using namespace Qt::StringLiterals;

void WindowMain::createMenuBar()
{
    Menu = MenuBar::create(this);
    setMenuBar(Menu);
    // Looked up once: the enabling pass runs at every key.
    m_menuUndo = menuItem(u"MenuUndo");
    m_menuBold = menuItem(u"MenuBold");

    spellingLanguageItems.clear();
    for (const SpellingLanguage &language : SpellingLanguages::all())
        spellingLanguageItems.append(menuItem(QString(u"MenuSpelling"_s + language.code)));

    // The text area leaves every menu key to the menu.
    QList<QKeySequence> keys;
    for (const QAction *action : Menu->findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            keys.append(action->shortcut());
    }
    m_menuKeys = keys;

    for (QMenu *menu : Menu->findChildren<QMenu *>())
        connect(menu, &QMenu::aboutToShow, this, &WindowMain::Event_EnableMenuItems);
}

QAction *WindowMain::menuItem(QStringView name) const
{
    return Menu ? MenuBar::item(*Menu, name) : nullptr;
}

void WindowMain::AddMenuHandlers()
{
    EditFieldMemo->setMenuShortcuts(m_menuKeys);

    const std::pair<const char *, std::function<void()>> handlers[] = {
        {"MenuNew", [this] { MenuNew_Action(); }},
        {"MenuOpen", [this] { MenuOpen_Action(); }},
        {"MenuSave", [this] { MenuSave_Action(); }},
        {"MenuSaveAs", [this] { MenuSaveAs_Action(); }},
        {"MenuPrint", [this] { MenuPrint_Action(); }},
        {"MenuSaveToSound", [this] { MenuSaveToSound_Action(); }},
        {"MenuExit", [this] { MenuExit_Action(); }},
        {"MenuUndo", [this] { MenuUndo_Action(); }},
        {"EditPaste", [this] { EditPaste_Action(); }},
        {"MenuSelectAll", [this] { MenuSelectAll_Action(); }},
        {"MenuBold", [this] { MenuBold_Action(); }},
        {"MenuIncFont", [this] { MenuIncFont_Action(); }},
        {"MenuDecFont", [this] { MenuDecFont_Action(); }},
        {"MenuColor", [this] { MenuColor_Action(); }},
        {"MenuSpellingBr", [this] { MenuSpellingBr_Action(); }},
        {"MenuSpellingUS", [this] { MenuSpellingUS_Action(); }},
        {"MenuSpellingFrench", [this] { MenuSpellingFrench_Action(); }},
        {"MenuSpellingGerman", [this] { MenuSpellingGerman_Action(); }},
        {"MenuSpellingIcelandic", [this] { MenuSpellingIcelandic_Action(); }},
        {"MenuSpellingItalian", [this] { MenuSpellingItalian_Action(); }},
        {"MenuSpellingSpanish", [this] { MenuSpellingSpanish_Action(); }},
        {"MenuSpellCheck", [this] { MenuSpellCheck_Action(); }},
        {"MenuReadStart", [this] { MenuReadStart_Action(); }},
        {"MenuReadFromCursor", [this] { MenuReadFromCursor_Action(); }},
        {"MenuStop", [this] { MenuStop_Action(); }},
        {"MenuIncreaseSpeed", [this] { MenuIncreaseSpeed_Action(); }},
        {"MenuDecreaseSpeed", [this] { MenuDecreaseSpeed_Action(); }},
        {"MenuHighlightSentence", [this] { MenuHighlightSentence_Action(); }},
        {"MenuHighlightWord", [this] { MenuHighlightWord_Action(); }},
        {"MenuNoHighlight", [this] { MenuNoHighlight_Action(); }},
        {"MenuHelp", [this] { MenuHelp_Action(); }},
        {"MenuAbout", [this] { MenuAbout_Action(); }},
    };
    for (const auto &[name, handler] : handlers) {
        QAction *item = menuItem(QString::fromLatin1(name));
        Q_ASSERT(item);
        connect(item, &QAction::triggered, this, handler);
    }
    // Cut and copy are the text area's own.
    connect(menuItem(u"EditCut"), &QAction::triggered, EditFieldMemo, &QPlainTextEdit::cut);
    connect(menuItem(u"EditCopy"), &QAction::triggered, EditFieldMemo, &QPlainTextEdit::copy);
}

void WindowMain::Event_EnableMenuItems()
{
    m_document->refreshUndoControls();
    const bool can = PushButtonUndo->isEnabled();
    m_menuUndo->setText(can ? u"Undo"_s : u"Can't Undo"_s);
    m_menuUndo->setEnabled(can);
}

void WindowMain::PrintMemo()
{
    m_printing->PrintMemo();
}

void WindowMain::MenuPrint_Action()
{
    PrintMemo();
}

void WindowMain::MenuHelp_Action()
{
    Help::openManual(m_services.dialogs, this, m_services.programFolder);
}

void WindowMain::MenuAbout_Action()
{
    WindowAbout about(m_services.dialogs, this);
    about.exec();
}

void WindowMain::MenuSaveToSound_Action()
{
    SaveToSound();
}

void WindowMain::EditPaste_Action()
{
    m_clipboard->EditPaste_Action();
}

void WindowMain::MenuSelectAll_Action()
{
    m_clipboard->MenuSelectAll_Action();
}

void WindowMain::MenuBold_Action()
{
    BoldText();
}

void WindowMain::MenuIncFont_Action()
{
    m_appearance->MenuIncFont_Action();
}

void WindowMain::MenuDecFont_Action()
{
    m_appearance->MenuDecFont_Action();
}

bool WindowMain::MenuColor_Action()
{
    m_appearance->ShowColors();
    return true;
}

void WindowMain::MenuReadStart_Action()
{
    ReadFromStart();
}

void WindowMain::MenuReadFromCursor_Action()
{
    ReadFromCursor();
}

bool WindowMain::MenuStop_Action()
{
    StopReading();
    return true;
}

void WindowMain::SliderFontSize_ValueChanged()
{
    m_appearance->SliderFontSize_ValueChanged();
}

void WindowMain::BoldText()
{
    m_appearance->BoldText();
}

void WindowMain::PushButtonColor_Action()
{
    m_appearance->ShowColors();
}
