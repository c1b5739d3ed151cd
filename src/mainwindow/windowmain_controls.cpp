// The main window's controls: kinds, captions, places at the design size,
// fonts, keyboard order and first values.
#include "mainwindow/windowmain.h"

#include "platform/textarea.h"
#include "platform/textsize.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

void setCaptionFont(QWidget *widget, int size, bool bold)
{
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
    TextSize::set(widget, size);
}

QPushButton *pushButton(QWidget *parent, const QString &name, const QString &caption, const QRect &rect, int fontSize)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(rect);
    setCaptionFont(button, fontSize, true);
    return button;
}

QLabel *label(QWidget *parent, const QString &name, const QString &text, const QRect &rect)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(rect);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(false);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    setCaptionFont(l, 25, true);
    return l;
}

QSlider *slider(QWidget *parent, const QString &name, const QRect &rect, int minimum, int maximum, int value)
{
    auto *s = new QSlider(Qt::Horizontal, parent);
    s->setObjectName(name);
    s->setGeometry(rect);
    s->setRange(minimum, maximum);
    s->setValue(value);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setTracking(true);
    s->setTickPosition(QSlider::NoTicks);
    return s;
}

QListWidget *listBox(QWidget *parent, const QString &name, const QRect &rect, const QStringList &rows)
{
    auto *list = new QListWidget(parent);
    list->setObjectName(name);
    list->setGeometry(rect);
    list->addItems(rows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFrameShape(QFrame::StyledPanel);
    list->setCurrentRow(-1);
    setCaptionFont(list, 20, true);
    return list;
}

} // namespace

void WindowMain::createControls()
{
    QWidget *c = content();

    EditFieldMemo = new TextArea(c);
    EditFieldMemo->setObjectName(u"EditFieldMemo"_s);
    EditFieldMemo->setGeometry(22, 112, 740, 652);
    EditFieldMemo->setTextSize(25);

    PushButtonNewFile = pushButton(c, u"PushButtonNewFile"_s, QStringLiteral("New"), {774, 112, 209, 30}, 20);
    PushButtonOpen = pushButton(c, u"PushButtonOpen"_s, QStringLiteral("Open"), {774, 153, 209, 30}, 20);
    PushButtonSave = pushButton(c, u"PushButtonSave"_s, QStringLiteral("Save"), {774, 194, 209, 30}, 20);
    PushButtonSaveAs = pushButton(c, u"PushButtonSaveAs"_s, QStringLiteral("Save As"), {774, 236, 209, 30}, 20);
    PushButtonSaveSoundfile = pushButton(c, u"PushButtonSaveSoundfile"_s, QStringLiteral("Save to Sound"), {774, 277, 209, 30}, 20);
    PushButtonReadFromStart = pushButton(c, u"PushButtonReadFromStart"_s, QStringLiteral("Read From Start"), {774, 319, 209, 30}, 20);
    PushButtonReadFromCursor = pushButton(c, u"PushButtonReadFromCursor"_s, QStringLiteral("Read From Cursor"), {774, 360, 209, 30}, 20);
    PushButtonStop = pushButton(c, u"PushButtonStop"_s, QStringLiteral("Stop Reading"), {774, 401, 209, 30}, 20);
    PushButtonUndo = pushButton(c, u"PushButtonUndo"_s, QStringLiteral("Undo"), {774, 443, 209, 30}, 20);
    PushButtonSelectAll = pushButton(c, u"PushButtonSelectAll"_s, QStringLiteral("Select All"), {774, 484, 209, 30}, 20);
    PushButtonCut = pushButton(c, u"PushButtonCut"_s, QStringLiteral("Cut"), {774, 526, 209, 30}, 20);
    PushButtonCopy = pushButton(c, u"PushButtonCopy"_s, QStringLiteral("Copy"), {774, 567, 209, 30}, 20);
    PushButtonPasteMemo = pushButton(c, u"PushButtonPasteMemo"_s, QStringLiteral("Paste"), {774, 608, 209, 30}, 20);
    PushButtonSpellCheck = pushButton(c, u"PushButtonSpellCheck"_s, QStringLiteral("Spell Check"), {774, 650, 209, 30}, 20);
    PushButtonPrintText = pushButton(c, u"PushButtonPrintText"_s, QStringLiteral("Print"), {774, 691, 209, 30}, 20);
    PushButtonQuit = pushButton(c, u"PushButtonQuit"_s, QStringLiteral("Quit"), {826, 733, 105, 30}, 20);

    StaticText3 = label(c, u"StaticText3"_s, QStringLiteral("Font Size:"), {20, 2, 136, 35});
    SliderFontSize = slider(c, u"SliderFontSize"_s, {20, 43, 155, 24}, 10, 350, 25);
    StaticTextFontSize = label(c, u"StaticTextFontSize"_s, QStringLiteral("25"), {71, 65, 73, 38});
    StaticTextSpeekingSpeed = label(c, u"StaticTextSpeekingSpeed"_s, QStringLiteral("Speaking Speed:"), {196, 2, 217, 35});
    SliderTalkSpeed = slider(c, u"SliderTalkSpeed"_s, {195, 43, 196, 24}, -10, 10, 0);
    StaticTextSpeekingSpeedNumber = label(c, u"StaticTextSpeekingSpeedNumber"_s, QStringLiteral("0"), {289, 65, 74, 38});
    StaticTextVoice = label(c, u"StaticTextVoice"_s, QStringLiteral("Speaking Voice:"), {416, 2, 223, 35});
    ListboxVoices = listBox(c, u"ListboxVoices"_s, {416, 44, 210, 57}, {});
    StaticTextHighlight = label(c, u"StaticTextHighlight"_s, QStringLiteral("Highlight:"), {641, 2, 223, 35});
    StaticTextHighlight->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ListboxHighlightText = listBox(c, u"ListboxHighlightText"_s, {640, 44, 210, 57},
                                   {QStringLiteral("Highlight Sentence"),
                                    QStringLiteral("Highlight Word"),
                                    QStringLiteral("No Highlight")});

    CheckBoxBold = new QCheckBox(QStringLiteral("B"), c);
    CheckBoxBold->setObjectName(u"CheckBoxBold"_s);
    CheckBoxBold->setGeometry(865, 21, 60, 58);
    setCaptionFont(CheckBoxBold, 35, true);
    CheckBoxBold->setChecked(false);

    PushButtonColor = pushButton(c, u"PushButtonColor"_s, QStringLiteral("C"), {933, 20, 45, 70}, 35);

    TimerMain = new QTimer(c);
    TimerMain->setObjectName(u"TimerMain"_s);
    TimerMain->setSingleShot(false);
    TimerMain->setInterval(1);

    setTabOrder();
}

void WindowMain::setTabOrder()
{
    const std::vector<std::pair<int, QWidget *>> order = {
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
    };
    std::vector<std::pair<int, QWidget *>> sorted = order;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 1; i < sorted.size(); ++i)
        QWidget::setTabOrder(sorted[i - 1].second, sorted[i].second);
}
