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

void WindowMain::createControls()
{
    const DesignTable t(content());
    const DesignTable::LabelLook caption{.color = Qt::black};
    const QStringList highlightRows{u"Highlight Sentence"_s, u"Highlight Word"_s,
                                    u"No Highlight"_s};

    // clang-format off
    //                                               name                             caption                left   top  width  height  size  bold
    EditFieldMemo                 = t.add<TextArea>({"EditFieldMemo",                 {},                      22,  112,   740,    652,   25, false});
    PushButtonNewFile             = t.pushButton(   {"PushButtonNewFile",             u"New"_s,               774,  112,   209,     30,   20, true});
    PushButtonOpen                = t.pushButton(   {"PushButtonOpen",                u"Open"_s,              774,  153,   209,     30,   20, true});
    PushButtonSave                = t.pushButton(   {"PushButtonSave",                u"Save"_s,              774,  194,   209,     30,   20, true});
    PushButtonSaveAs              = t.pushButton(   {"PushButtonSaveAs",              u"Save As"_s,           774,  236,   209,     30,   20, true});
    PushButtonSaveSoundfile       = t.pushButton(   {"PushButtonSaveSoundfile",       u"Save to Sound"_s,     774,  277,   209,     30,   20, true});
    PushButtonReadFromStart       = t.pushButton(   {"PushButtonReadFromStart",       u"Read From Start"_s,   774,  319,   209,     30,   20, true});
    PushButtonReadFromCursor      = t.pushButton(   {"PushButtonReadFromCursor",      u"Read From Cursor"_s,  774,  360,   209,     30,   20, true});
    PushButtonStop                = t.pushButton(   {"PushButtonStop",                u"Stop Reading"_s,      774,  401,   209,     30,   20, true});
    PushButtonUndo                = t.pushButton(   {"PushButtonUndo",                u"Undo"_s,              774,  443,   209,     30,   20, true});
    PushButtonSelectAll           = t.pushButton(   {"PushButtonSelectAll",           u"Select All"_s,        774,  484,   209,     30,   20, true});
    PushButtonCut                 = t.pushButton(   {"PushButtonCut",                 u"Cut"_s,               774,  526,   209,     30,   20, true});
    PushButtonCopy                = t.pushButton(   {"PushButtonCopy",                u"Copy"_s,              774,  567,   209,     30,   20, true});
    PushButtonPasteMemo           = t.pushButton(   {"PushButtonPasteMemo",           u"Paste"_s,             774,  608,   209,     30,   20, true});
    PushButtonSpellCheck          = t.pushButton(   {"PushButtonSpellCheck",          u"Spell Check"_s,       774,  650,   209,     30,   20, true});
    PushButtonPrintText           = t.pushButton(   {"PushButtonPrintText",           u"Print"_s,             774,  691,   209,     30,   20, true});
    PushButtonQuit                = t.pushButton(   {"PushButtonQuit",                u"Quit"_s,              826,  733,   105,     30,   20, true});
    StaticText3                   = t.label(        {"StaticText3",                   u"Font Size:"_s,         20,    2,   136,     35,   25, true}, caption);
    SliderFontSize                = t.slider(       {"SliderFontSize",                {},                      20,   43,   155,     24,    0, false}, {10, 350, 25});
    StaticTextFontSize            = t.label(        {"StaticTextFontSize",            u"25"_s,                 71,   65,    73,     38,   25, true}, caption);
    StaticTextSpeekingSpeed       = t.label(        {"StaticTextSpeekingSpeed",       u"Speaking Speed:"_s,   196,    2,   217,     35,   25, true}, caption);
    SliderTalkSpeed               = t.slider(       {"SliderTalkSpeed",               {},                     195,   43,   196,     24,    0, false}, {-10, 10, 0});
    StaticTextSpeekingSpeedNumber = t.label(        {"StaticTextSpeekingSpeedNumber", u"0"_s,                 289,   65,    74,     38,   25, true}, caption);
    StaticTextVoice               = t.label(        {"StaticTextVoice",               u"Speaking Voice:"_s,   416,    2,   223,     35,   25, true}, caption);
    ListboxVoices                 = t.listBox(      {"ListboxVoices",                 {},                     416,   44,   210,     57,   20, true}, {});
    StaticTextHighlight           = t.label(        {"StaticTextHighlight",           u"Highlight:"_s,        641,    2,   223,     35,   25, true}, caption);
    ListboxHighlightText          = t.listBox(      {"ListboxHighlightText",          {},                     640,   44,   210,     57,   20, true}, highlightRows);
    CheckBoxBold                  = t.checkBox(     {"CheckBoxBold",                  u"B"_s,                 865,   21,    60,     58,   35, true});
    PushButtonColor               = t.pushButton(   {"PushButtonColor",               u"C"_s,                 933,   20,    45,     70,   35, true});
    // clang-format on
    StaticTextHighlight->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // A click on a button, slider or list leaves the keyboard with the text:
    // the next letters go into the story, and a Space does not press the
    // button again. Tab still reaches every control.
    for (QWidget *control : content()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control != EditFieldMemo && (control->focusPolicy() & Qt::ClickFocus))
            control->setFocusPolicy(Qt::TabFocus);
    }

    TimerMain = new QTimer(content());
    TimerMain->setObjectName(u"TimerMain"_s);
    TimerMain->setSingleShot(false);
    TimerMain->setInterval(1);

    setTabOrder();
}

void WindowMain::setTabOrder()
{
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
