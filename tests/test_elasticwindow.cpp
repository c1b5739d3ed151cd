// SPDX-License-Identifier: GPL-3.0-or-later
#include "elastic/elasticcontrolkind.h"
#include "elastic/elasticlayout.h"
#include "elastic/elasticscaler.h"
#include "elastic/elasticwindow.h"
#include "platform/textsize.h"
#include "scripteddialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Drives the elastic scaling on real widgets, once through a window derived from ElasticWindow and
// once through a dialog that owns an ElasticScaler. Open() takes a snapshot of the controls and of
// the content size; later size changes place each control again from that snapshot, so results do
// not drift from one pass to the next. Records are matched to children by position, which makes
// the order of creation in the sample classes part of the expected results. ScriptedDialogs
// collects the error messages, and the sample classes count or log the events that reach them.
const QSize designSize(1003, 787);

// A window laid out like the program's own: a menu bar above hand-placed controls of several
// kinds, with a timer among them.
class SampleWindow final : public ElasticWindow
{
public:
    // Creates the content's children in the order the tests rely on: button 0, label 1, timer 2,
    // slider 3, text 4, list 5. Adding or moving one shifts the record indexes used below and
    // changes what the damage rows hit.
    explicit SampleWindow(Dialogs &dialogs)
        : ElasticWindow(dialogs)
    {
        auto *menuBar = new QMenuBar;
        menuBar->addMenu(u"File"_s);
        setMenuBar(menuBar);

        button = new QPushButton(u"Speak"_s, content());
        button->setGeometry(20, 30, 155, 40);
        // Bold is set so that a test can see that scaling the text changes the size and keeps the
        // rest of the font.
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        TextSize::set(button, 20);

        // Gets no text size of its own, so it covers the case where the snapshot has to fall back
        // on a default.
        label = new QLabel(u"Voice"_s, content());
        label->setGeometry(200, 100, 300, 25);

        // A child that is not a widget still takes up a place in the list of children, and its
        // record is marked NotARec.
        timer = new QTimer(content());

        slider = new QSlider(Qt::Horizontal, content());
        slider->setGeometry(500, 700, 400, 30);
        // Scaling moves a slider but leaves its text alone, so this 7 must survive every size.
        TextSize::set(slider, 7);

        text = new QPlainTextEdit(content());
        text->setGeometry(20, 200, 960, 480);
        TextSize::set(text, 16);

        list = new QListWidget(content());
        list->setGeometry(700, 30, 280, 150);
        TextSize::set(list, 15);

        // This is the size that Open() records as the initial one, provided nothing resizes the
        // content before then.
        setContentSize(designSize);
    }

    QPushButton *button;
    QLabel *label;
    QTimer *timer;
    QSlider *slider;
    QPlainTextEdit *text;
    QListWidget *list;

    std::function<void()> ownOpening;
    // This value and the one below are ones a correct opening cannot leave behind, so a test also
    // fails if Event_Open() was not called.
    qsizetype recordsAtOwnOpening = -1;
    bool openedAtOwnOpening = true;
    int resizings = 0;
    int resizeds = 0;
    int activations = 0;
    int hides = 0;

protected:
    // Notes the scaler's state before running the test's own step, so that step cannot change what
    // was noted.
    void Event_Open() override
    {
        recordsAtOwnOpening = scaler().controls().size();
        openedAtOwnOpening = scaler().hasOpened();
        if (ownOpening)
            ownOpening();
    }
    void Event_Resizing() override { ++resizings; }
    void Event_Resized() override
    {
        // Each resizing must be followed by its own resized. When the comparison fails it returns
        // at once, so the count below is not raised.
        QCOMPARE(resizings, resizeds + 1);
        ++resizeds;
    }
    void Event_Activate() override { ++activations; }
    void hideEvent(QHideEvent *event) override
    {
        // Hides that come from the window system, such as minimising, are spontaneous and do not
        // count; what remains are hides made by the program.
        if (!event->spontaneous())
            ++hides;
        ElasticWindow::hideEvent(event);
    }
};

const QSize dialogDesignSize(400, 300);

// A dialog with a default button, scaled by a scaler it owns: its controls are its own direct
// children, with a timer between them.
class SampleDialog final : public QDialog
{
public:
    // The callbacks are given by position: open, opened, resizing, resized, activated. They read
    // the button and edit pointers, which are set only in the constructor's body, so they must not
    // run before it has finished.
    explicit SampleDialog(Dialogs &dialogs)
        : scaler(this, this, dialogs,
                 {
                     [this] {
                         log << u"open"_s;
                         recordsAtOpen = scaler.controls().size();
                     },
                     [this] { log << u"opened"_s; },
                     [this] { log << u"resizing"_s; },
                     [this] {
                         log << u"resized"_s;
                         // Copies the values at the moment of the event, so a test can tell
                         // whether the controls had already been moved by then.
                         buttonAtResized = button->geometry();
                         editTextAtResized = TextSize::of(edit);
                     },
                     [this] { ++activations; },
                 })
    {
        button = new QPushButton(u"OK"_s, this);
        button->setDefault(true);
        // Odd numbers make the cutting visible: 251 at 150 % is 376.5 and must end as 376.
        button->setGeometry(251, 237, 121, 41);
        TextSize::set(button, 12);

        // Becomes child 1, between the button and the label, so the snapshot has to keep a blank
        // record in the middle.
        new QTimer(this);

        label = new QLabel(u"Name"_s, this);
        label->setGeometry(17, 21, 99, 27);
        TextSize::set(label, 14);

        edit = new QLineEdit(this);
        edit->setGeometry(17, 55, 365, 29);
        TextSize::set(edit, 11);

        resize(dialogDesignSize);
    }

    QPushButton *button;
    QLabel *label;
    QLineEdit *edit;

    QStringList log;
    qsizetype recordsAtOpen = -1;
    QRect buttonAtResized;
    int editTextAtResized = 0;
    int activations = 0;

    // Last, so that it goes before what its events touch.
    ElasticScaler scaler;
};

// Returns false if the window does not appear in time. Qt holds back the resize events of a hidden
// widget until it is shown, so tests that count on them show the window first.
bool showAndWait(QWidget &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

using Damage = std::function<void(SampleWindow &)>;
using MakeWidget = std::function<QWidget *()>;

} // namespace

// Lets the two function types and the resize mode be used as columns of a data table.
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(MakeWidget)
Q_DECLARE_METATYPE(ElasticWindowModule::ElasticWindowResizeMode)

class ElasticWindowTest final : public QObject
{
    Q_OBJECT

private slots:
    void kindCodes_data();
    void kindCodes();
    void controlsScaleWithContent_data();
    void controlsScaleWithContent();
    void ownOpeningComesBetweenSnapshotAndFirstPass();
    void openingMaximisedScalesFromDesignedSize();
    void nothingMovesBeforeOpening();
    void unchangedSizeOnlyReachesDerivedWindow();
    void fontScalingCanBeSwitchedOff();
    void failureIsReportedOnce_data();
    void failureIsReportedOnce();
    void hideWhileMoving_data();
    void hideWhileMoving();
    void activationReachesDerivedWindow();
    void dialogControlsScale_data();
    void dialogControlsScale();
    void dialogOwnerRunsAfterEachPass();
    void goneScalerLeavesWindowAlone();
};

void ElasticWindowTest::kindCodes_data()
{
    QTest::addColumn<MakeWidget>("make");
    QTest::addColumn<int>("type");

    // One class gives two codes: an editable combo box is 2 and a fixed one is 7, so the code
    // depends on the widget's state as well as its class.
    const auto combo = [](bool editable) {
        return MakeWidget([editable] {
            auto *box = new QComboBox;
            box->setEditable(editable);
            return box;
        });
    };
    QTest::newRow("tool button") << MakeWidget([] { return new QToolButton; }) << 0;
    QTest::newRow("check box") << MakeWidget([] { return new QCheckBox; }) << 1;
    QTest::newRow("editable combo box") << combo(true) << 2;
    QTest::newRow("line edit") << MakeWidget([] { return new QLineEdit; }) << 4;
    QTest::newRow("text edit") << MakeWidget([] { return new QTextEdit; }) << 4;
    QTest::newRow("group box") << MakeWidget([] { return new QGroupBox; }) << 5;
    QTest::newRow("list view") << MakeWidget([] { return new QListView; }) << 6;
    QTest::newRow("fixed combo box") << combo(false) << 7;
    QTest::newRow("push button") << MakeWidget([] { return new QPushButton; }) << 8;
    QTest::newRow("radio button") << MakeWidget([] { return new QRadioButton; }) << 9;
    QTest::newRow("label") << MakeWidget([] { return new QLabel; }) << 10;
    QTest::newRow("tab widget") << MakeWidget([] { return new QTabWidget; }) << 11;
    // A tree view is an item view like the list view but does not share its 6; it gets 999, as the
    // slider does.
    QTest::newRow("tree view") << MakeWidget([] { return new QTreeView; }) << 999;
    QTest::newRow("slider") << MakeWidget([] { return new QSlider; }) << 999;
}

void ElasticWindowTest::kindCodes()
{
    QFETCH(MakeWidget, make);
    QFETCH(int, type);

    // The widget is made without a parent, so the pointer here is what deletes it.
    const std::unique_ptr<QWidget> widget(make());
    QCOMPARE(ElasticControlKind::of(widget.get()), type);
    QVERIFY(ElasticControlKind::is(widget.get(), type));
}

void ElasticWindowTest::controlsScaleWithContent_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("buttonRect");
    QTest::addColumn<int>("buttonText");
    QTest::addColumn<int>("labelText");
    QTest::addColumn<QRect>("sliderRect");
    QTest::addColumn<int>("textAreaText");
    QTest::addColumn<QRect>("listRect");
    QTest::addColumn<int>("listText");

    // The label has the system's text size, which the snapshot records as 13.
    QTest::newRow("designed size")
        << designSize << QRect(20, 30, 155, 40) << 20 << 13 << QRect(500, 700, 400, 30) << 16
        << QRect(700, 30, 280, 150) << 15;
    // The width is at 200 % and the height at 100 %, so all text sizes stay while left edges and
    // widths double.
    QTest::newRow("twice as wide")
        << QSize(2006, 787) << QRect(40, 30, 310, 40) << 20 << 13 << QRect(1000, 700, 800, 30) << 16
        << QRect(1400, 30, 560, 150) << 15;
    // Both sides come to 149 %. The list's width of 280 becomes 417.2, cut to 417, and its text of
    // 15 becomes 22.35, cut to 22.
    QTest::newRow("about 150 %") << QSize(1504, 1180) << QRect(29, 44, 230, 59) << 29 << 19
                                 << QRect(745, 1043, 596, 44) << 23 << QRect(1043, 44, 417, 223)
                                 << 22;
    // Text follows the height's 50 %, the smaller of the two: the label's 13 becomes 6.5 and ends
    // as 6.
    QTest::newRow("shrunk") << QSize(600, 400) << QRect(11, 15, 91, 20) << 10 << 6
                            << QRect(295, 350, 236, 15) << 8 << QRect(413, 15, 165, 75) << 7;
}

void ElasticWindowTest::controlsScaleWithContent()
{
    QFETCH(QSize, size);
    QFETCH(QRect, buttonRect);
    QFETCH(int, buttonText);
    QFETCH(int, labelText);
    QFETCH(QRect, sliderRect);
    QFETCH(int, textAreaText);
    QFETCH(QRect, listRect);
    QFETCH(int, listText);

    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    QVERIFY(showAndWait(window));
    // The snapshot must be taken before the size changes, since every expected value is measured
    // from the designed size.
    window.Open();
    QCOMPARE(window.scaler().initialSize(), designSize);

    window.setContentSize(size);
    // The window system may apply a new size later, so this waits for it before the controls are
    // looked at.
    QTRY_COMPARE(window.content()->size(), size);

    QCOMPARE(window.button->geometry(), buttonRect);
    QCOMPARE(TextSize::of(window.button), buttonText);
    QVERIFY(window.button->font().bold());
    QCOMPARE(TextSize::of(window.label), labelText);
    QCOMPARE(window.slider->geometry(), sliderRect);
    QCOMPARE(TextSize::of(window.slider), 7);
    QCOMPARE(TextSize::of(window.text), textAreaText);
    QCOMPARE(window.list->geometry(), listRect);
    QCOMPARE(TextSize::of(window.list), listText);
    // A failed pass would be reported as a message, so an empty list shows that the pass ran
    // through.
    QVERIFY(dialogs.messages.isEmpty());
}

void ElasticWindowTest::ownOpeningComesBetweenSnapshotAndFirstPass()
{
    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    // Both changes come after the snapshot, so the first pass is expected to undo them. If the
    // snapshot came later, it would record 40 and (0, 0) instead.
    window.ownOpening = [&window] {
        TextSize::set(window.button, 40);
        window.list->move(0, 0);
    };

    window.Open();

    // Five widgets and the timer make six records.
    QCOMPARE(window.recordsAtOwnOpening, 6);
    QVERIFY(!window.openedAtOwnOpening);
    QVERIFY(window.scaler().hasOpened());
    // The first pass runs at 100 % and puts back the recorded values over what the opening step
    // had set.
    QCOMPARE(TextSize::of(window.button), 20);
    QCOMPARE(window.list->geometry(), QRect(700, 30, 280, 150));
    // Record 2 is the timer, which has nothing to scale; record 3 is the slider, which shows that
    // the blank record did not displace its neighbours.
    QVERIFY(window.scaler().controls().at(2).NotARec());
    QVERIFY(!window.scaler().controls().at(3).NotARec());
}

void ElasticWindowTest::openingMaximisedScalesFromDesignedSize()
{
    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    // Maximising happens inside the opening event, when the snapshot already holds the designed
    // size. The first pass then has to scale from that size to the screen's.
    window.ownOpening = [&window] {
        window.showMaximized();
    };

    window.Open();

    QCOMPARE(window.scaler().initialSize(), designSize);
    // Waits for the state and the size together, because the window may report being maximised
    // before its content has its new size.
    QTRY_VERIFY(window.isMaximized() && window.content()->size() != designSize);
    // The maximised size depends on the screen, so the expected place is worked out from the
    // actual size and not written down.
    const ElasticLayout::Percentages percent =
        ElasticLayout::percentages(window.content()->size(), designSize, true);
    // Record 5 is the list. Its place may lag behind the content's size, hence the wait.
    QTRY_COMPARE(window.list->geometry(),
                 ElasticLayout::place(window.scaler().controls().at(5), percent).rect);
    // A list is a kind whose text scales, so the optional holds a value and may be dereferenced.
    QCOMPARE(TextSize::of(window.list),
             *ElasticLayout::place(window.scaler().controls().at(5), percent).textSize);
}

void ElasticWindowTest::nothingMovesBeforeOpening()
{
    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    QVERIFY(showAndWait(window));

    window.setContentSize(QSize(2006, 787));
    QTRY_COMPARE(window.content()->size(), QSize(2006, 787));
    // Even a pass asked for directly must do nothing while there is no snapshot to place the
    // controls from.
    window.scaler().ResizeWindow(true);

    QCOMPARE(window.button->geometry(), QRect(20, 30, 155, 40));
    // The label still has no text size of its own, so not even the default has been written to it.
    QVERIFY(!(window.label->font().resolveMask() & QFont::SizeResolved));
    // The derived window hears of size changes before opening too; only the placing of controls
    // waits for the snapshot.
    QVERIFY(window.resizeds > 0);
}

void ElasticWindowTest::unchangedSizeOnlyReachesDerivedWindow()
{
    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    QVERIFY(showAndWait(window));
    window.Open();
    // Puts the button where no pass would put it. At 100 % a pass would move it back to (20, 30),
    // so its position tells whether one ran.
    window.button->move(5, 5);
    const int resizeds = window.resizeds;

    // The old and the new size are equal. The event is sent directly, so it has been handled by
    // the time sendEvent returns.
    QResizeEvent sameSize(window.content()->size(), window.content()->size());
    QCoreApplication::sendEvent(window.content(), &sameSize);

    QCOMPARE(window.button->pos(), QPoint(5, 5));
    QCOMPARE(window.resizeds, resizeds + 1);
    // Asking for a pass directly works without a change of size, which also shows that the button
    // could have been moved above.
    window.scaler().ResizeWindow(true);
    QCOMPARE(window.button->pos(), QPoint(20, 30));
}

void ElasticWindowTest::fontScalingCanBeSwitchedOff()
{
    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    QVERIFY(showAndWait(window));
    window.Open();
    window.setContentSize(QSize(1504, 1180));
    QTRY_COMPARE(TextSize::of(window.button), 29);

    // With true as the second argument the change shows at once: the text goes back from 29 to its
    // recorded 20 while the geometry stays at 149 %.
    window.scaler().ResizeFonts(false, true);
    QCOMPARE(TextSize::of(window.button), 20);
    QCOMPARE(window.button->geometry(), QRect(29, 44, 230, 59));

    // With false as the second argument the setting changes but the controls keep their present
    // text until the next pass.
    window.scaler().ResizeFonts(true, false);
    QCOMPARE(TextSize::of(window.button), 20);
    window.scaler().ResizeFonts(true, true);
    QCOMPARE(TextSize::of(window.button), 29);
}

// Each row breaks the match between records and children in its own way and names the heading the
// message must carry.
void ElasticWindowTest::failureIsReportedOnce_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("type");

    // Six records now face five children, so looking up index 5 goes past the end.
    QTest::newRow("last control gone")
        << Damage([](SampleWindow &w) { delete w.list; }) << u"Out Of Bounds Exception"_s;
    // Deleting child 1 moves the timer into its place, where the record expects a label.
    QTest::newRow("timer now where a control was")
        << Damage([](SampleWindow &w) { delete w.label; }) << u"Illegal Cast Exception"_s;
    // Deleting child 3 moves the plain text edit to the slider's place. It is a widget, but its
    // kind does not match the record.
    QTest::newRow("control of another kind at a control's place")
        << Damage([](SampleWindow &w) { delete w.slider; }) << u"Illegal Cast Exception"_s;
    QTest::newRow("no control to add")
        << Damage([](SampleWindow &w) { w.scaler().AddControl(nullptr); }) << u"Nil Object Exception"_s;
}

void ElasticWindowTest::failureIsReportedOnce()
{
    QFETCH(Damage, damage);
    QFETCH(QString, type);

    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    QVERIFY(showAndWait(window));
    window.Open();

    // The damage comes after the snapshot, so the records still describe the controls as they
    // were.
    damage(window);
    window.setContentSize(QSize(2006, 787));
    QTRY_COMPARE(window.content()->size(), QSize(2006, 787));

    // Setting the size may cause more than one event, yet the user must see one message and not a
    // series.
    QCOMPARE(dialogs.messages.size(), 1);
    const QString &text = dialogs.messages.constFirst();
    QVERIFY2(
        text.startsWith(u"An Elastic Window error occurred.\n\nType: "_s + type + u"\nMessage: "_s),
        qPrintable(text));
    QVERIFY(text.endsWith(u"\n"_s));
    // Text ending this way would mean an empty message; every failure here must say what went
    // wrong.
    QVERIFY(!text.endsWith(u"Message: \n"_s));

    // A new snapshot makes the window whole again.
    window.scaler().ResetSize();
    // The present size becomes the new 100 %, replacing the designed size.
    QCOMPARE(window.scaler().initialSize(), QSize(2006, 787));
    // Taken as it stands, because the failure may have come before or after this control was
    // moved, depending on the row.
    const QRect before = window.text->geometry();
    window.setContentSize(designSize);
    QTRY_COMPARE(window.content()->size(), designSize);
    // Going from 2006 back to 1003 is 50 % of the new initial width, while the height stays at 100
    // %. Halving with integer division cuts just as the scaler does.
    QCOMPARE(window.text->geometry(),
             QRect(before.x() / 2, before.y(), before.width() / 2, before.height()));
    // Still the one message from before: the pass after the new snapshot has nothing to report.
    QCOMPARE(dialogs.messages.size(), 1);
}

void ElasticWindowTest::hideWhileMoving_data()
{
    QTest::addColumn<ElasticWindowModule::ElasticWindowResizeMode>("mode");
    QTest::addColumn<int>("hides");

    QTest::newRow("in place") << ElasticWindowModule::MoveInPlace << 0;
    QTest::newRow("directly") << ElasticWindowModule::MoveDirectly << 0;
    // Of the three modes, this one takes the window off the screen during the pass, once per size
    // change.
    QTest::newRow("hidden") << ElasticWindowModule::MoveHidden << 1;
}

void ElasticWindowTest::hideWhileMoving()
{
    QFETCH(ElasticWindowModule::ElasticWindowResizeMode, mode);
    QFETCH(int, hides);

    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    QVERIFY(showAndWait(window));
    window.Open();
    // The mode is set after Open(), so it applies to the resize below and not to the opening pass.
    window.scaler().ResizeMode(mode);

    window.setContentSize(QSize(2006, 787));
    // Waits for the button and not just for the size, so that the pass has moved it before the
    // hides are counted.
    QTRY_COMPARE(window.button->geometry(), QRect(40, 30, 310, 40));

    // The count runs from construction, so the rows with 0 also require that opening did not hide
    // the window.
    QCOMPARE(window.hides, hides);
    // A window hidden for the move must have been shown again.
    QVERIFY(window.isVisible());
}

void ElasticWindowTest::activationReachesDerivedWindow()
{
    ScriptedDialogs dialogs;
    SampleWindow window(dialogs);
    QVERIFY(showAndWait(window));
    window.activateWindow();
    // Activation is granted by the window system and may take a while or be refused, in which case
    // the test stops here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTRY_VERIFY(window.activations > 0);
}

void ElasticWindowTest::dialogControlsScale_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("buttonRect");
    QTest::addColumn<int>("buttonText");
    QTest::addColumn<QRect>("labelRect");
    QTest::addColumn<int>("labelText");
    QTest::addColumn<QRect>("editRect");
    QTest::addColumn<int>("editText");

    QTest::newRow("designed size") << dialogDesignSize << QRect(251, 237, 121, 41) << 12
                                   << QRect(17, 21, 99, 27) << 14 << QRect(17, 55, 365, 29) << 11;
    // Exactly 150 %, so the halves come from the controls: a width of 365 becomes 547.5, cut to
    // 547, and a text size of 11 becomes 16.5, cut to 16.
    QTest::newRow("150 %") << QSize(600, 450) << QRect(376, 355, 181, 61) << 18
                           << QRect(25, 31, 148, 40) << 21 << QRect(25, 82, 547, 43) << 16;
    QTest::newRow("200 %") << QSize(800, 600) << QRect(502, 474, 242, 82) << 24
                           << QRect(34, 42, 198, 54) << 28 << QRect(34, 110, 730, 58) << 22;
}

void ElasticWindowTest::dialogControlsScale()
{
    QFETCH(QSize, size);
    QFETCH(QRect, buttonRect);
    QFETCH(int, buttonText);
    QFETCH(QRect, labelRect);
    QFETCH(int, labelText);
    QFETCH(QRect, editRect);
    QFETCH(int, editText);

    ScriptedDialogs dialogs;
    SampleDialog dialog(dialogs);
    // open() shows the dialog as modal and returns; exec() would block here until the dialog was
    // closed.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.scaler.Open();
    QCOMPARE(dialog.scaler.initialSize(), dialogDesignSize);

    dialog.resize(size);
    QTRY_COMPARE(dialog.size(), size);

    QCOMPARE(dialog.button->geometry(), buttonRect);
    QCOMPARE(TextSize::of(dialog.button), buttonText);
    // Scaling must leave the button's role alone, so that Enter still presses it.
    QVERIFY(dialog.button->isDefault());
    QCOMPARE(dialog.label->geometry(), labelRect);
    QCOMPARE(TextSize::of(dialog.label), labelText);
    QCOMPARE(dialog.edit->geometry(), editRect);
    QCOMPARE(TextSize::of(dialog.edit), editText);
    // The dialog must have stayed open and modal throughout the change of size.
    QVERIFY(dialog.isModal() && dialog.isVisible());
    QVERIFY(dialogs.messages.isEmpty());
}

void ElasticWindowTest::dialogOwnerRunsAfterEachPass()
{
    ScriptedDialogs dialogs;
    SampleDialog dialog(dialogs);
    dialog.open();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTRY_VERIFY(dialog.activations > 0);
    // Showing the dialog can already have logged size events, so the log starts afresh before the
    // part being tested.
    dialog.log.clear();

    dialog.scaler.Open();

    // Opening logs exactly these two, in this order. Its own pass adds no resizing or resized.
    QCOMPARE(dialog.log, (QStringList{u"open"_s, u"opened"_s}));
    // The snapshot holds the dialog's own children and nothing of the scaler's.
    QCOMPARE(dialog.recordsAtOpen, 4);
    QList<bool> blanks;
    for (const ElasticWindowControl &record : dialog.scaler.controls())
        blanks << record.NotARec();
    // The order is that of creation: button, timer, label, edit.
    QCOMPARE(blanks, (QList<bool>{false, true, false, false}));

    dialog.log.clear();
    dialog.resize(800, 600);
    // One change of size gives one pair; a second pass would leave extra entries and fail the
    // comparison.
    QTRY_COMPARE(dialog.log, (QStringList{u"resizing"_s, u"resized"_s}));
    // The values were copied inside the resized callback, so they show that the controls are in
    // place before the owner is told: 237 at 200 % is 474.
    QCOMPARE(dialog.buttonAtResized, QRect(502, 474, 242, 82));
    QCOMPARE(dialog.editTextAtResized, 22);
}

void ElasticWindowTest::goneScalerLeavesWindowAlone()
{
    ScriptedDialogs dialogs;
    QDialog dialog;
    dialog.resize(dialogDesignSize);
    int resizeds = 0;
    // Only one callback is set; the others stay empty, and the scaler has to get through opening
    // and resizing without them.
    ElasticScaler::Events events;
    events.resized = [&resizeds] {
        ++resizeds;
    };
    auto scaler = std::make_unique<ElasticScaler>(&dialog, &dialog, dialogs, events);
    QVERIFY(showAndWait(dialog));
    scaler->Open();
    // Counted from here because showing and opening may already have raised the number.
    const int heard = resizeds + 1;
    dialog.resize(600, 450);
    QTRY_COMPARE(resizeds, heard);

    // The scaler goes while the dialog lives on, so a handler left on the dialog would act on an
    // object that no longer exists.
    scaler.reset();
    dialog.resize(800, 600);
    // Waits until the resize has taken effect, since an unchanged count would prove nothing before
    // that.
    QTRY_COMPARE(dialog.size(), QSize(800, 600));
    QCOMPARE(resizeds, heard);
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(ElasticWindowTest)
#include "test_elasticwindow.moc"
