// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/unsavedchangesdialogs.h"

#include "platform/designtable.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>

using namespace Qt::StringLiterals;

// What tells the three dialogs apart.
struct UnsavedChangesDialog::Design
{
    struct Button
    {
        // Handed over without tr(), so it stays the same whatever language the caption is shown
        // in.
        const char *name;
        const char *caption;
        // Rank in the Tab order, which differs from the left-to-right placement: in newFile Save
        // is 0, the right button 1 and the left button 2.
        int tabIndex;
    };

    // Source text only: QT_TRANSLATE_NOOP marks it for translation, and the constructor looks it
    // up with tr() when a dialog is built, by which time a translator can be installed.
    const char *consequence;
    int messageWidth;
    // Governs both the frame's close button and Escape, because reject() tests a copy of this
    // flag.
    bool closeBox;
    Button left;
    Button save;
    Button right;
};

namespace {

// clang-format off
const UnsavedChangesDialog::Design newFile{
    .consequence = QT_TRANSLATE_NOOP("UnsavedChangesDialog", "If you create a new file, all unsaved text will be lost."),
    .messageWidth = 553,
    .closeBox = false,
    //        name                   caption          tab index
    .left  = {"PushButtonNewFile",   QT_TRANSLATE_NOOP("UnsavedChangesDialog", "New File"),   2},
    .save  = {"PushButtonSave",      QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Save"),       0},
    .right = {"PushButtonCancle",    QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Cancel"),     1},
};

// The one design with a close box, hence the one where Escape has the same effect as a click on
// Cancel.
const UnsavedChangesDialog::Design newOpen{
    .consequence = QT_TRANSLATE_NOOP("UnsavedChangesDialog", "If you open another file, all unsaved text will be lost."),
    .messageWidth = 583,
    .closeBox = true,
    .left  = {"PushButtonOpenFile",  QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Open File"),  2},
    .save  = {"PushButtonSave",      QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Save"),       0},
    .right = {"PushButtonCancle",    QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Cancel"),     1},
};

// Don't Quit comes first in the Tab order here, ahead of Save. Enter still means Save, since the
// default button is set apart from the Tab order.
const UnsavedChangesDialog::Design saveClose{
    .consequence = QT_TRANSLATE_NOOP("UnsavedChangesDialog", "If you quit, all unsaved text will be lost."),
    .messageWidth = 583,
    .closeBox = false,
    .left  = {"PushButtonDontSave",  QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Don't Save"), 2},
    .save  = {"PushButtonSave",      QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Save"),       1},
    .right = {"PushButtonCancle",    QT_TRANSLATE_NOOP("UnsavedChangesDialog", "Don't Quit"), 0},
};
// clang-format on

Qt::WindowFlags frame(bool closeBox)
{
    // CustomizeWindowHint switches off the default title bar hints, so a close button is asked for
    // only where its flag is added below.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

// Builds the controls from one design and routes each click to choose(). The actions and the close
// box flag are kept in members because clicks and reject() need them after the constructor has
// returned; the rest of the design is used only here.
UnsavedChangesDialog::UnsavedChangesDialog(const Design &design, UnsavedChangesActions actions,
                                           QWidget *parent)
    : QDialog(parent, frame(design.closeBox))
    , m_actions(std::move(actions))
    , m_closeBox(design.closeBox)
{
    setWindowTitle(tr("New File Dialog"));
    setFixedSize(620, 375);
    setModal(true);

    // The empty entry becomes a blank line between the heading and the explanation.
    const QString message = QStringList{tr("Warning!"), QString(), tr("This text has not been saved."),
                                        tr(design.consequence)}
                                .join(u"\r\n");
    const DesignTable t(this);
    const Design::Button &l = design.left, &s = design.save, &r = design.right;
    // clang-format off
    //                               name           caption      left  top                width  height  size  bold
    StaticText1      = t.label(     {"StaticText1", message,       33,  40,  design.messageWidth,    233,   30, true},
                                    {.alignment = Qt::AlignLeft | Qt::AlignTop, .wordWrap = true});
    m_left           = t.pushButton({l.name,        tr(l.caption),     33, 298,                  156,     42,   25, true});
    PushButtonSave   = t.pushButton({s.name,        tr(s.caption),    259, 298,                  156,     42,   25, true});
    PushButtonCancle = t.pushButton({r.name,        tr(r.caption),    437, 298,                  156,     42,   25, true});
    // clang-format on

    // Enter means Save wherever the focus is, so no button takes Enter for itself.
    for (QPushButton *b : {m_left, PushButtonSave, PushButtonCancle})
        b->setAutoDefault(false);
    // With autoDefault off, a button that gains focus does not take over the default role, so Save
    // keeps it.
    PushButtonSave->setDefault(true);

    // Each button is paired with its design's rank, so saveClose runs right, Save, left while the
    // other two run Save, right, left.
    DesignTable::setTabOrder(
        {{l.tabIndex, m_left}, {s.tabIndex, PushButtonSave}, {r.tabIndex, PushButtonCancle}});

    // Left and Save both end in Accepted, so the result of exec() cannot tell them apart; the
    // action that ran does.
    connect(m_left, &QPushButton::clicked, this, [this] { choose(m_actions.left, Accepted); });
    connect(PushButtonSave, &QPushButton::clicked, this,
            [this] { choose(m_actions.save, Accepted); });
    connect(PushButtonCancle, &QPushButton::clicked, this,
            [this] { choose(m_actions.right, Rejected); });
}

// QDialog sends both Escape and a close request here, so returning without done() keeps the dialog
// open. choose() ends in done(), which does not call reject() again.
void UnsavedChangesDialog::reject()
{
    // Without a close box there is no way out but the buttons: Escape and
    // the window manager's close do nothing.
    if (m_closeBox)
        choose(m_actions.right, Rejected);
}

void UnsavedChangesDialog::choose(const std::function<void()> &action, int result)
{
    // Calling an empty std::function throws, so a button without an action just closes the dialog.
    if (action)
        action();
    done(result);
}

// The base class is built before the members, so leftButton() already has its button here. The
// field is a second pointer to that same button, not a new one.
WindowNewFileDialog::WindowNewFileDialog(UnsavedChangesActions actions, QWidget *parent)
    : UnsavedChangesDialog(newFile, std::move(actions), parent)
    , PushButtonNewFile(leftButton())
{}

WindowNewOpenDialog::WindowNewOpenDialog(UnsavedChangesActions actions, QWidget *parent)
    : UnsavedChangesDialog(newOpen, std::move(actions), parent)
    , PushButtonOpenFile(leftButton())
{}

WindowSaveCloseDialog::WindowSaveCloseDialog(UnsavedChangesActions actions, QWidget *parent)
    : UnsavedChangesDialog(saveClose, std::move(actions), parent)
    , PushButtonDontSave(leftButton())
{}
