// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: kinds, captions, places at the design size,
// fonts, keyboard order and first values.
#include "mainwindow/windowmain.h"

#include "platform/designtable.h"
#include "platform/textarea.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

using namespace Qt::StringLiterals;

// Creates the window's controls at their design-size places, stores them in the public pointers,
// and settles how the keyboard reaches them. The order of steps matters: the controls come first,
// then the loop that narrows their focus policies, then the timer, and setTabOrder last, because
// it reads the pointers filled above. The order of the rows matters as well, since the elastic
// layout pairs its snapshot with the controls by position; a control added in the middle shifts
// those after it. No signal is connected here, so the values given are only what the controls
// start with.
void WindowMain::createControls()
{
    // The table is made over content(), and the focus loop further down looks only at the direct
    // children of content(). A control placed inside another widget would be passed over by that
    // loop and would still take the keyboard on a click.
    const DesignTable t(content());
    const DesignTable::LabelLook caption{.color = Qt::black};
    // Shown in the list; the preferences keep the mode by its row, never by
    // these captions.
    const QStringList highlightRows{tr("Highlight Sentence"), tr("Highlight Word"),
                                    tr("No Highlight")};

    // clang-format off
    //                                               name                             caption                left   top  width  height  size  bold
    EditFieldMemo                 = t.add<TextArea>({"EditFieldMemo",                 {},                      22,  112,   740,    652,   25, false});
    // The sixteen command buttons share the left edge 774 and the height 30. Their tops divide the
    // way from 112 to 733 into fifteen equal steps of 41.4, with the fraction dropped: 112, 153.4
    // gives 153, 194.8 gives 194, 236.2 gives 236. Adding a button means working out the whole
    // column again.
    PushButtonNewFile             = t.pushButton(   {"PushButtonNewFile",             tr("New"),               774,  112,   209,     30,   20, true});
    PushButtonOpen                = t.pushButton(   {"PushButtonOpen",                tr("Open"),              774,  153,   209,     30,   20, true});
    PushButtonSave                = t.pushButton(   {"PushButtonSave",                tr("Save"),              774,  194,   209,     30,   20, true});
    PushButtonSaveAs              = t.pushButton(   {"PushButtonSaveAs",              tr("Save As"),           774,  236,   209,     30,   20, true});
    PushButtonSaveSoundfile       = t.pushButton(   {"PushButtonSaveSoundfile",       tr("Save to Sound"),     774,  277,   209,     30,   20, true});
    PushButtonReadFromStart       = t.pushButton(   {"PushButtonReadFromStart",       tr("Read From Start"),   774,  319,   209,     30,   20, true});
    PushButtonReadFromCursor      = t.pushButton(   {"PushButtonReadFromCursor",      tr("Read From Cursor"),  774,  360,   209,     30,   20, true});
    PushButtonStop                = t.pushButton(   {"PushButtonStop",                tr("Stop Reading"),      774,  401,   209,     30,   20, true});
    PushButtonUndo                = t.pushButton(   {"PushButtonUndo",                tr("Undo"),              774,  443,   209,     30,   20, true});
    PushButtonSelectAll           = t.pushButton(   {"PushButtonSelectAll",           tr("Select All"),        774,  484,   209,     30,   20, true});
    PushButtonCut                 = t.pushButton(   {"PushButtonCut",                 tr("Cut"),               774,  526,   209,     30,   20, true});
    PushButtonCopy                = t.pushButton(   {"PushButtonCopy",                tr("Copy"),              774,  567,   209,     30,   20, true});
    PushButtonPasteMemo           = t.pushButton(   {"PushButtonPasteMemo",           tr("Paste"),             774,  608,   209,     30,   20, true});
    PushButtonSpellCheck          = t.pushButton(   {"PushButtonSpellCheck",          tr("Spell Check"),       774,  650,   209,     30,   20, true});
    PushButtonPrintText           = t.pushButton(   {"PushButtonPrintText",           tr("Print"),             774,  691,   209,     30,   20, true});
    // About half as wide as the buttons above and centred under them: 826 + 105 / 2 and 774 + 209
    // / 2 both give 878.5. Its bottom edge, 763, lies level with that of the text area, 764, to
    // within a pixel.
    PushButtonQuit                = t.pushButton(   {"PushButtonQuit",                tr("Quit"),              826,  733,   105,     30,   20, true});
    StaticText3                   = t.label(        {"StaticText3",                   tr("Font Size:"),         20,    2,   136,     35,   25, true}, caption);
    // The range is 10 to 350, starting at 25. The same 25 stands in the size column of
    // EditFieldMemo and in the caption of StaticTextFontSize, so a new starting size has to be
    // changed in all three places to agree.
    SliderFontSize                = t.slider(       {"SliderFontSize",                {},                      20,   43,   155,     24,    0, false}, {10, 350, 25});
    StaticTextFontSize            = t.label(        {"StaticTextFontSize",            u"25"_s,                 71,   65,    73,     38,   25, true}, caption);
    StaticTextSpeekingSpeed       = t.label(        {"StaticTextSpeekingSpeed",       tr("Speaking Speed:"),   196,    2,   217,     35,   25, true}, caption);
    // The speed runs from -10 to 10 and starts in the middle at 0, which the number label below
    // repeats as its first caption.
    SliderTalkSpeed               = t.slider(       {"SliderTalkSpeed",               {},                     195,   43,   196,     24,    0, false}, {-10, 10, 0});
    StaticTextSpeekingSpeedNumber = t.label(        {"StaticTextSpeekingSpeedNumber", u"0"_s,                 289,   65,    74,     38,   25, true}, caption);
    StaticTextVoice               = t.label(        {"StaticTextVoice",               tr("Speaking Voice:"),   416,    2,   223,     35,   25, true}, caption);
    // Made without rows. Whatever fills it must keep the order of Voices without its empty first
    // entry, because rows are turned into voices by position: row 0 is Voices[1], row 1 is
    // Voices[2].
    ListboxVoices                 = t.listBox(      {"ListboxVoices",                 {},                     416,   44,   210,     57,   20, true}, {});
    StaticTextHighlight           = t.label(        {"StaticTextHighlight",           tr("Highlight:"),        641,    2,   223,     35,   25, true}, caption);
    // Since the row number is what gets stored, 0 means sentence, 1 word and 2 no highlight.
    // Reordering highlightRows would give saved preferences another meaning; a new mode belongs at
    // the end.
    ListboxHighlightText          = t.listBox(      {"ListboxHighlightText",          {},                     640,   44,   210,     57,   20, true}, highlightRows);
    CheckBoxBold                  = t.checkBox(     {"CheckBoxBold",                  tr("B"),                 865,   21,    60,     58,   35, true});
    PushButtonColor               = t.pushButton(   {"PushButtonColor",               tr("C"),                 933,   20,    45,     70,   35, true});
    // clang-format on
    StaticTextHighlight->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // A click on a button, slider or list leaves the keyboard with the text:
    // the next letters go into the story, and a Space does not press the
    // button again. Tab still reaches every control.
    for (QWidget *control : content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Qt's StrongFocus and WheelFocus both contain the ClickFocus bit, so this test catches
        // them too. Controls that take no focus, such as plain labels, fail it and stay out of the
        // Tab chain. The text area is left out because a click must still place the caret there.
        if (control != EditFieldMemo && (control->focusPolicy() & Qt::ClickFocus))
            control->setFocusPolicy(Qt::TabFocus);
    }

    // The timer is a child of content() and is deleted with it. It is no widget, so neither the
    // focus loop nor the tab order concerns it.
    TimerMain = new QTimer(content());
    TimerMain->setObjectName(u"TimerMain"_s);
    TimerMain->setSingleShot(false);
    // One millisecond asks for ticks as often as the event loop can give them, so the work done on
    // a tick has to be short. The timer does not run until start() is called.
    TimerMain->setInterval(1);

    setTabOrder();
}

// The pairs are written in the order the controls are created, not in the order of their numbers,
// which makes it easy to check that none of the 29 controls is left out.
void WindowMain::setTabOrder()
{
    // The number gives the place, not the row: PushButtonSaveAs stands right after PushButtonSave
    // here but has 24 against 3, while PushButtonReadFromStart has 4. Each number is used once;
    // 15, 21 and 28 are free, so gaps do no harm to the order, but a new control needs a number of
    // its own.
    DesignTable::setTabOrder({
        {0, EditFieldMemo},
        {1, PushButtonNewFile},
        {2, PushButtonOpen},
        {3, PushButtonSave},
        {24, PushButtonSaveAs},
        {23, PushButtonSaveSoundfile},
        {4, PushButtonReadFromStart},
        {5, PushButtonReadFromCursor},
        {6, PushButtonStop},
        {26, PushButtonUndo},
        {7, PushButtonSelectAll},
        {25, PushButtonCut},
        {8, PushButtonCopy},
        {9, PushButtonPasteMemo},
        {22, PushButtonSpellCheck},
        {10, PushButtonPrintText},
        {11, PushButtonQuit},
        {13, StaticText3},
        {12, SliderFontSize},
        {14, StaticTextFontSize},
        {17, StaticTextSpeekingSpeed},
        {16, SliderTalkSpeed},
        {19, StaticTextSpeekingSpeedNumber},
        {18, StaticTextVoice},
        {29, ListboxVoices},
        {30, StaticTextHighlight},
        {31, ListboxHighlightText},
        {20, CheckBoxBold},
        {27, PushButtonColor},
    });
}
