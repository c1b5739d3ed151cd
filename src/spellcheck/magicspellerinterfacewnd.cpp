// SPDX-License-Identifier: GPL-3.0-or-later
#include "spellcheck/magicspellerinterfacewnd.h"

#include "elastic/elasticscaler.h"
#include "platform/activitywheel.h"
#include "platform/designtable.h"
#include "platform/dialogs.h"
#include "platform/disclosuretriangle.h"
#include "platform/listbox.h"
#include "platform/textsize.h"
#include "spelling/magicspeller.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The one row of the list when there is nothing to offer.
QString noSuggestions()
{
    // showWord() puts this text in the list, and hearBtn_Action() and suggestionsLst_Change()
    // recognise the row only by comparing with it, so all three must take it from here.
    return MagicSpellerInterfaceWnd::tr("no suggestions");
}

} // namespace

MagicSpellerInterfaceWnd::MagicSpellerInterfaceWnd(MagicSpeller &speller, SpellCheckWalk &walk,
                                                   Dialogs &dialogs, Hearing hearing,
                                                   QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_speller(speller)
    , m_walk(walk)
    , m_dialogs(dialogs)
    , m_hearing(std::move(hearing))
{
    setWindowTitle(tr("Spell Check"));
    setModal(true);
    m_scaler = std::make_unique<ElasticScaler>(
        this, this, dialogs,
        ElasticScaler::Events{.open = [this] { Event_Open(); },
                              .opened = {},
                              .resizing = {},
                              .resized = [this] { Event_Resized(); },
                              .activate = {}});
    // Must come before resize(): Event_Resized() works on replacementEF, which is null until the
    // controls exist.
    createControls();
    wireEvents();
    resize(DesignSize);
    setMinimumSize(DesignSize);
    setMaximumSize(32000, 32000);
    // Comes last because the presenter methods use the controls, so the walk learns of this dialog
    // only once they are there.
    m_walk.setPresenter(this);
}

MagicSpellerInterfaceWnd::~MagicSpellerInterfaceWnd()
{
    // No resize of the closing window may reach its handlers any more.
    m_scaler.reset();
    // done() has released the presenter already if the dialog was closed; this covers one
    // destroyed without being closed.
    m_walk.releasePresenter(this);
}

void MagicSpellerInterfaceWnd::createControls()
{
    const DesignTable t(this);
    // clang-format off
    //                                        name                   caption                left  top  width  height  size
    // Both captions run on towards the field beside them: their boxes are
    // narrower than the words at this size.
    foundFld            = t.label(           {"foundFld",            tr("Word Found:"),        10,  18,    89,     20,   16}, {.runsOnTo = 119});
    theWordEF           = t.textField(       {"theWordEF",           {},                     121,  14,   399,     34,   20}, true);
    addBtn              = t.bevelButton(     {"addBtn",              tr("Add Word"),          532,  14,    75,     30,   14});
    DisclosureTriangle1 = t.add<DisclosureTriangle>({"DisclosureTriangle1", {},               71,  39,    20,     20});
    contextFld          = t.label(           {"contextFld",          {},                     103,  55,   465,     53,   16},
                                             {.alignment = Qt::AlignLeft | Qt::AlignTop, .wordWrap = true});
    activityWheel       = t.add<ActivityWheel>({"activityWheel",     {},                     580,  56,    16,     16});
    suggestionFld       = t.label(           {"suggestionFld",       tr("Suggestions:"),       10, 126,    89,     20,   16}, {.runsOnTo = 119});
    suggestionsLst      = t.listBox(         {"suggestionsLst",      {},                     121, 126,   484,    160,   20}, {});
    hearBtn             = t.bevelButton(     {"hearBtn",             tr("Hear"),               10, 156,    89,     44,   14});
    replaceFld          = t.label(           {"replaceFld",          tr("Replace With:"),      10, 312,   102,     20,   16});
    replacementEF       = t.textField(       {"replacementEF",       {},                     121, 306,   484,     34,   20}, false);
    cancelBtn           = t.pushButton(      {"cancelBtn",           tr("Cancel"),             12, 355,    75,     30,   16});
    skipBtn             = t.pushButton(      {"skipBtn",             tr("Skip"),              325, 355,    75,     30,   16});
    ignoreBtn           = t.pushButton(      {"ignoreBtn",           tr("Ignore"),            425, 355,    75,     30,   16});
    replaceBtn          = t.pushButton(      {"replaceBtn",          tr("Replace"),           525, 355,    75,     30,   16});
    // clang-format on
    dblClickTmr = new QTimer(this);
    dblClickTmr->setObjectName(u"dblClickTmr"_s);
    // suggestionsLst_CellClick() only asks whether this timer is still running. It has to be
    // single-shot: a repeating one would stay active, and any later click on a row would replace
    // the word.
    dblClickTmr->setInterval(200);
    dblClickTmr->setSingleShot(true);

    suggestionsLst->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    suggestionsLst->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DisclosureTriangle1->setOpen(true);
    DisclosureTriangle1->setAccessibleName(tr("Show the text around the word"));

    // A child who cannot read the suggestions can hear them.
    hearBtn->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    hearBtn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    hearBtn->setToolTip(tr("Hear the word or the chosen suggestion (Ctrl+H)"));
    hearBtn->setAccessibleName(tr("Hear"));

    // Enter means Replace wherever the focus is, once there is a replacement.
    for (QPushButton *b : {cancelBtn, skipBtn, ignoreBtn, replaceBtn})
        b->setAutoDefault(false);
    replaceBtn->setDefault(true);
    // There is no replacement text yet; replacementEF_SelChange() enables the button when some
    // arrives.
    replaceBtn->setEnabled(false);
}

void MagicSpellerInterfaceWnd::wireEvents()
{
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(skipBtn, &QPushButton::clicked, this, [this] { m_walk.skipWord(); });
    connect(ignoreBtn, &QPushButton::clicked, this, [this] { m_walk.ignoreWord(); });
    connect(addBtn, &QToolButton::clicked, this, [this] { m_walk.addWord(theWordEF->text()); });
    connect(replaceBtn, &QPushButton::clicked, this, &MagicSpellerInterfaceWnd::replaceBtn_Action);
    connect(hearBtn, &QToolButton::clicked, this, &MagicSpellerInterfaceWnd::hearBtn_Action);
    auto *hear = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_H), hearBtn);
    hear->setContext(Qt::WindowShortcut);
    // The shortcut follows the button, so Ctrl+H does nothing once completeSpelling() has disabled
    // it.
    connect(hear, &QShortcut::activated, this, [this] {
        if (hearBtn->isEnabled())
            hearBtn_Action();
    });
    connect(DisclosureTriangle1, &DisclosureTriangle::clicked, this,
            &MagicSpellerInterfaceWnd::DisclosureTriangle1_Action);
    connect(suggestionsLst, &QListWidget::itemSelectionChanged, this,
            &MagicSpellerInterfaceWnd::suggestionsLst_Change);
    // A press reaches the filter before the list selects the row under it.
    suggestionsLst->viewport()->installEventFilter(this);
    // Setting the text from code emits textChanged too, so choosing a suggestion enables Replace
    // just as typing does.
    connect(replacementEF, &QLineEdit::textChanged, this,
            &MagicSpellerInterfaceWnd::replacementEF_SelChange);
    connect(replacementEF, &QLineEdit::cursorPositionChanged, this,
            &MagicSpellerInterfaceWnd::replacementEF_SelChange);
    connect(replacementEF, &QLineEdit::selectionChanged, this,
            &MagicSpellerInterfaceWnd::replacementEF_SelChange);
}

void MagicSpellerInterfaceWnd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can be shown again, for instance after being minimised; the scaler is opened and
    // the search started the first time only.
    if (m_opened)
        return;
    m_opened = true;
    m_scaler->Open();
    // The search runs once the dialog's own event loop does, so that closing
    // the dialog for want of a dictionary ends that loop.
    QMetaObject::invokeMethod(this, &MagicSpellerInterfaceWnd::startChecking, Qt::QueuedConnection);
}

void MagicSpellerInterfaceWnd::Event_Open()
{
    move(m_speller.windowX(), m_speller.windowY());
}

void MagicSpellerInterfaceWnd::startChecking()
{
    if (m_speller.MagicSpellerDB()) {
        m_walk.checkSpellingWithDialog();
    } else {
        m_dialogs.messageBox(this, tr("The spelling database could not be found."));
        close();
    }
}

void MagicSpellerInterfaceWnd::Event_Resized()
{
    // The replacement field's text follows the window's height.
    const int reference = m_scaler->initialSize().height();
    // Scales the design's text size of 20 with the height: at 500 pixels against an initial 400 it
    // becomes 25. The check avoids dividing by zero when no initial size is known.
    if (reference > 0)
        TextSize::set(replacementEF, height() * 20 / reference);
}

// Cancel and the window's close button both end up here through reject(). Speech and the walk are
// stopped, and the presenter released, before the base class hides the dialog and ends its modal
// loop.
void MagicSpellerInterfaceWnd::done(int result)
{
    m_hearing.stop();
    m_walk.endSpellCheck();
    m_walk.releasePresenter(this);
    QDialog::done(result);
}

void MagicSpellerInterfaceWnd::toggleProgress(bool show)
{
    activityWheel->setVisible(show);
    // Paints at once instead of waiting for the event loop, so the change shows even if the caller
    // goes on working on this thread.
    activityWheel->repaint();
}

// Replace is left out because its state depends on the replacement text, which
// replacementEF_SelChange() looks after.
void MagicSpellerInterfaceWnd::toggleControlEnable(bool enable)
{
    cancelBtn->setEnabled(enable);
    skipBtn->setEnabled(enable);
    ignoreBtn->setEnabled(enable);
}

void MagicSpellerInterfaceWnd::clearReplacement()
{
    // Clearing a filled field emits textChanged, which also disables Replace.
    replacementEF->clear();
}

void MagicSpellerInterfaceWnd::showWord(const QString &word, const QString &context,
                                        const QStringList &suggestions)
{
    // Speech still running belongs to the previous word.
    m_hearing.stop();
    // Refilling the list can change its selection. The flag makes suggestionsLst_Change() ignore
    // that; otherwise it could overwrite the replacement and start the double-click timer without
    // a click.
    gLoadingLst = true;
    theWordEF->setText(word);
    contextFld->setText(context);
    suggestionsLst->clear();
    suggestionsLst->addItems(suggestions.isEmpty() ? QStringList{noSuggestions()} : suggestions);
    // Nothing is chosen at first, so Hear speaks the found word until a suggestion is picked.
    suggestionsLst->setCurrentRow(-1);
    gLoadingLst = false;
}

void MagicSpellerInterfaceWnd::completeSpelling()
{
    m_hearing.stop();
    theWordEF->setText(tr("spell check complete"));
    contextFld->clear();
    suggestionsLst->clear();
    // theWordEF now holds a message rather than a word, and this button would hand that text to
    // addWord().
    addBtn->setEnabled(false);
    skipBtn->setEnabled(false);
    replaceBtn->setEnabled(false);
    hearBtn->setEnabled(false);
    // Enter moves from Replace to the former Cancel button, now captioned Done, so it closes the
    // dialog.
    replaceBtn->setDefault(false);
    cancelBtn->setText(tr("Done"));
    cancelBtn->setEnabled(true);
    cancelBtn->setDefault(true);
}

void MagicSpellerInterfaceWnd::hearBtn_Action()
{
    const QString suggestion = ListBox::Text(*suggestionsLst);
    // The placeholder row counts as no choice: selecting it and pressing Hear speaks the found
    // word.
    const bool chosen = !suggestion.isEmpty() && suggestion != noSuggestions();
    const QString text = chosen ? suggestion : theWordEF->text();
    if (!text.isEmpty())
        m_hearing.speak(text);
}

void MagicSpellerInterfaceWnd::suggestionsLst_Change()
{
    if (gLoadingLst || ListBox::ListIndex(*suggestionsLst) < 0)
        return;
    // Looking at the first row is enough, since the placeholder is only ever added as the sole
    // row.
    if (suggestionsLst->item(0)->text() == noSuggestions())
        replacementEF->clear();
    else
        replacementEF->setText(ListBox::Text(*suggestionsLst));
    // setText() leaves the cursor at the end; moving it to the front shows the beginning of a
    // suggestion too long for the field.
    replacementEF->setCursorPosition(0);
    // Opens the 200 ms in which another press on a row counts as the second half of a
    // double-click.
    dblClickTmr->start();
}

// Returns true only when it has replaced the word, which tells eventFilter() to swallow the press.
// On the placeholder row the replacement is empty, so a double-click there does nothing.
bool MagicSpellerInterfaceWnd::suggestionsLst_CellClick()
{
    // A second click within 200 ms of choosing a suggestion replaces with it.
    if (!dblClickTmr->isActive() || replacementEF->text().isEmpty())
        return false;
    m_walk.replaceWord(replacementEF->text());
    return true;
}

bool MagicSpellerInterfaceWnd::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != suggestionsLst->viewport())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second press of a double-click comes as a press and then a
        // double-click. Once a press has replaced, the list holds the next
        // word's suggestions: the rest of that click must not choose one.
        if (m_replacedByClick)
            return true;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // On a first press the timer is not running, so this yields false and the list goes on to
        // select the row, which starts the timer. A second press 150 ms later finds it active,
        // replaces the word and is kept from the list. Presses below the last row never replace.
        if (suggestionsLst->indexAt(mouse->position().toPoint()).isValid())
            m_replacedByClick = suggestionsLst_CellClick();
        return m_replacedByClick;
    }
    case QEvent::MouseButtonRelease:
        // The release ends the click that replaced the word: it is swallowed as well, and clearing
        // the flag lets the next press work normally.
        if (std::exchange(m_replacedByClick, false))
            return true;
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void MagicSpellerInterfaceWnd::replacementEF_SelChange()
{
    replaceBtn->setEnabled(!replacementEF->text().isEmpty());
}

void MagicSpellerInterfaceWnd::replaceBtn_Action()
{
    m_walk.replaceWord(replacementEF->text());
    // Stays off until the replacement field reports a change while it holds text, so a repeated
    // Enter does not replace again with the same text.
    replaceBtn->setEnabled(false);
}

void MagicSpellerInterfaceWnd::DisclosureTriangle1_Action()
{
    const bool open = DisclosureTriangle1->isOpen();
    const int step = open ? ContextHeight : -ContextHeight;
    // Copied before moveInDesign() runs, and the target height is worked out from it before any
    // size changes. With an initial height of 400 and a present one of 800, folding takes 45 * 800
    // / 400 = 90 pixels and leaves 710.
    const QSize reference = m_scaler->initialSize();
    // The window grows or shrinks by the context's height at its present scale.
    const int target = height() + (reference.height() > 0 ? step * height() / reference.height() : step);
    contextFld->setVisible(open);
    // Everything below the context moves by its height; the controls above it stay where they are.
    m_scaler->moveInDesign({suggestionFld, suggestionsLst, hearBtn, replaceFld, replacementEF,
                            replaceBtn, cancelBtn, skipBtn, ignoreBtn},
                           step, step);
    // The minimum must drop from 400 to 355 before the resize, or folding a window at its design
    // height would be held at 400. When unfolding, raising it may already enlarge a small window,
    // which is why the target was computed earlier.
    setMinimumHeight(DesignSize.height() - (open ? 0 : ContextHeight));
    resize(width(), target);
}
