// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/unsavedchangesdialogs.h"
#include "platform/textsize.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Checks three warning dialogs through their common base: how they look, how Tab moves, and which
// action and result each way of leaving them gives. Kind picks the dialog that make() builds, and
// perform() carries out a Gesture on it, so one test body serves all three. Because exec() blocks,
// the tests that run a dialog queue the gesture with a zero timer first, and it is carried out
// inside the dialog's own event loop. Actions are passed in the order left, save, right.
enum class Kind { NewFile, NewOpen, SaveClose };

// The dialog takes over the actions. An empty set will do where no button is pressed.
std::unique_ptr<UnsavedChangesDialog> make(Kind kind, UnsavedChangesActions actions)
{
    switch (kind) {
    case Kind::NewFile:
        return std::make_unique<WindowNewFileDialog>(std::move(actions));
    case Kind::NewOpen:
        return std::make_unique<WindowNewOpenDialog>(std::move(actions));
    case Kind::SaveClose:
        return std::make_unique<WindowSaveCloseDialog>(std::move(actions));
    }
    // Reached only with a value outside the enum, since each named kind returns above.
    return nullptr;
}

// The left-hand button under the name each dialog gives it.
QPushButton *leftButton(UnsavedChangesDialog *dialog)
{
    // qobject_cast gives null for any other class, so the casts are tried in turn until one fits.
    if (auto *d = qobject_cast<WindowNewFileDialog *>(dialog))
        return d->PushButtonNewFile;
    if (auto *d = qobject_cast<WindowNewOpenDialog *>(dialog))
        return d->PushButtonOpenFile;
    if (auto *d = qobject_cast<WindowSaveCloseDialog *>(dialog))
        return d->PushButtonDontSave;
    // looksAsDesigned() checks the button for null before using it; perform() relies on one being
    // found.
    return nullptr;
}

// ReturnOnRight and EnterOnLeft press a key on a button other than Save, to show that Save answers
// all the same.
enum class Gesture { ClickLeft, ClickSave, ClickRight, ReturnOnRight, EnterOnLeft, Escape, CloseBox };

void perform(UnsavedChangesDialog *dialog, Gesture gesture)
{
    switch (gesture) {
    case Gesture::ClickLeft:
        QTest::mouseClick(leftButton(dialog), Qt::LeftButton);
        break;
    case Gesture::ClickSave:
        QTest::mouseClick(dialog->PushButtonSave, Qt::LeftButton);
        break;
    case Gesture::ClickRight:
        QTest::mouseClick(dialog->PushButtonCancle, Qt::LeftButton);
        break;
    case Gesture::ReturnOnRight:
        // The key event goes straight to this button, whichever widget has the focus.
        QTest::keyClick(dialog->PushButtonCancle, Qt::Key_Return);
        break;
    case Gesture::EnterOnLeft:
        // Key_Enter with the keypad modifier is the keypad's key; the main one is Key_Return.
        QTest::keyClick(leftButton(dialog), Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case Gesture::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Gesture::CloseBox:
        // Sends a close event, which the dialog may ignore and so stay open.
        dialog->close();
        break;
    }
}

} // namespace

// Data columns store their values by metatype, so both enums are declared as such. The macro has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Gesture)

class TestUnsavedChangesDialogs : public QObject
{
    Q_OBJECT

private slots:
    void looksAsDesigned_data();
    void looksAsDesigned();
    void tabMovesInTheDesignedOrder_data();
    void tabMovesInTheDesignedOrder();
    void eachWayOutRunsItsActionOnce_data();
    void eachWayOutRunsItsActionOnce();
    void actionRunsWhileTheDialogIsOpen_data();
    void actionRunsWhileTheDialogIsOpen();
};

void TestUnsavedChangesDialogs::looksAsDesigned_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>("messageWidth");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");

    QTest::newRow("new file")
        << Kind::NewFile << false << u"If you create a new file, all unsaved text will be lost."_s
        << 553 << QStringList{u"PushButtonNewFile"_s, u"PushButtonSave"_s, u"PushButtonCancle"_s}
        << QStringList{u"New File"_s, u"Save"_s, u"Cancel"_s};
    // The only row with a close box; eachWayOutRunsItsActionOnce_data() expects the same dialog to
    // be the one that Escape can leave.
    QTest::newRow("open")
        << Kind::NewOpen << true << u"If you open another file, all unsaved text will be lost."_s
        << 583 << QStringList{u"PushButtonOpenFile"_s, u"PushButtonSave"_s, u"PushButtonCancle"_s}
        << QStringList{u"Open File"_s, u"Save"_s, u"Cancel"_s};
    QTest::newRow("quit")
        << Kind::SaveClose << false << u"If you quit, all unsaved text will be lost."_s << 583
        << QStringList{u"PushButtonDontSave"_s, u"PushButtonSave"_s, u"PushButtonCancle"_s}
        << QStringList{u"Don't Save"_s, u"Save"_s, u"Don't Quit"_s};
}

void TestUnsavedChangesDialogs::looksAsDesigned()
{
    QFETCH(Kind, kind);
    QFETCH(bool, closeBox);
    QFETCH(QString, lastLine);
    QFETCH(int, messageWidth);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);

    // No button is pressed in this test, so the dialog gets no actions.
    const auto dialog = make(kind, {});
    QCOMPARE(dialog->windowTitle(), u"New File Dialog"_s);
    QCOMPARE(dialog->size(), QSize(620, 375));
    // Minimum and maximum equal to the size mean that the user cannot resize the dialog.
    QCOMPARE(dialog->minimumSize(), QSize(620, 375));
    QCOMPARE(dialog->maximumSize(), QSize(620, 375));
    QVERIFY(dialog->isModal());
    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    // This hint switches off the default title bar buttons, so a close box appears only if its own
    // flag is set as well.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);

    QLabel *message = dialog->StaticText1;
    // The member and the object name must lead to the same widget.
    QCOMPARE(dialog->findChild<QLabel *>(u"StaticText1"_s), message);
    QCOMPARE(message->geometry(), QRect(33, 40, messageWidth, 233));
    QCOMPARE(message->text(),
             u"Warning!\r\n\r\nThis text has not been saved.\r\n"_s + lastLine);
    QCOMPARE(TextSize::of(message), 30);
    QVERIFY(message->font().bold());

    // Each CR LF shows as one line break: the label draws just as it would
    // with plain line feeds.
    const auto drawn = [&](const QString &lineBreak) {
        // The copy is a child of the dialog, so it inherits the same surroundings. It is destroyed
        // when the lambda returns, which also takes it out of the dialog.
        QLabel copy(QString(message->text()).replace(u"\r\n"_s, lineBreak), dialog.get());
        copy.setGeometry(message->geometry());
        copy.setFont(message->font());
        copy.setAlignment(message->alignment());
        copy.setWordWrap(message->wordWrap());
        // grab() renders a widget that has never been shown, so no window is needed.
        return copy.grab().toImage();
    };
    QCOMPARE(message->grab().toImage(), drawn(u"\n"_s));
    // The counter-check: with spaces for breaks the picture must differ. Otherwise two blank
    // pictures would pass the comparison above.
    QVERIFY(message->grab().toImage() != drawn(u" "_s));

    // Left, save, right: the same order as names, captions and lefts, which the loop reads by one
    // index.
    const QList<QPushButton *> buttons{leftButton(dialog.get()), dialog->PushButtonSave,
                                       dialog->PushButtonCancle};
    // At 156 wide the buttons end at 189, 415 and 593, clear of each other and inside the 620 of
    // the window.
    const int lefts[] = {33, 259, 437};
    for (int i = 0; i < 3; ++i) {
        QPushButton *button = buttons.at(i);
        QVERIFY(button);
        QCOMPARE(dialog->findChild<QPushButton *>(names.at(i)), button);
        QCOMPARE(button->text(), captions.at(i));
        QCOMPARE(button->geometry(), QRect(lefts[i], 298, 156, 42));
        QCOMPARE(TextSize::of(button), 25);
        QVERIFY(button->font().bold());
        // Save is the one default button, which is what lets Return and Enter reach it from the
        // others.
        QCOMPARE(button->isDefault(), button == dialog->PushButtonSave);
    }
}

void TestUnsavedChangesDialogs::tabMovesInTheDesignedOrder_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("new file") << Kind::NewFile
                              << QStringList{u"PushButtonSave"_s, u"PushButtonCancle"_s,
                                             u"PushButtonNewFile"_s};
    QTest::newRow("open") << Kind::NewOpen
                          << QStringList{u"PushButtonSave"_s, u"PushButtonCancle"_s,
                                         u"PushButtonOpenFile"_s};
    // Unlike the other two, this dialog has Cancel before Save in its order.
    QTest::newRow("quit") << Kind::SaveClose
                          << QStringList{u"PushButtonCancle"_s, u"PushButtonSave"_s,
                                         u"PushButtonDontSave"_s};
}

void TestUnsavedChangesDialogs::tabMovesInTheDesignedOrder()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, order);

    const auto dialog = make(kind, {});
    dialog->show();
    // Without an active window QApplication::focusWidget() would be null in the loop below.
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    // The starting point is set by hand, so the test says nothing about which button has the focus
    // at first.
    dialog->findChild<QPushButton *>(order.first())->setFocus();

    // Round the three buttons and back to the first.
    for (int i = 1; i <= order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The remainder wraps the index: with three buttons, i = 3 expects order.at(0) again.
        QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i % order.size()));
    }
}

void TestUnsavedChangesDialogs::eachWayOutRunsItsActionOnce_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QList<int>>("runs"); // left, save, right
    QTest::addColumn<int>("result");      // -1: the dialog stays open

    const struct
    {
        const char *name;
        Kind kind;
        bool closeBox;
    } dialogs[] = {
        {"new file", Kind::NewFile, false},
        {"open", Kind::NewOpen, true},
        {"quit", Kind::SaveClose, false},
    };
    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    // Seven ways out for each of the three dialogs make 21 rows, named like "open: Escape".
    for (const auto &d : dialogs) {
        const auto row = [&](const char *what, Gesture gesture, QList<int> runs, int result) {
            QTest::addRow("%s: %s", d.name, what) << d.kind << gesture << runs << result;
        };
        row("left clicked", Gesture::ClickLeft, {1, 0, 0}, accepted);
        row("Save clicked", Gesture::ClickSave, {0, 1, 0}, accepted);
        // The right button has an action of its own, yet the dialog still ends as rejected.
        row("right clicked", Gesture::ClickRight, {0, 0, 1}, rejected);
        // The focused button does not win: Return runs the save action, not the right one.
        row("Return on the right button", Gesture::ReturnOnRight, {0, 1, 0}, accepted);
        row("keypad Enter on the left button", Gesture::EnterOnLeft, {0, 1, 0}, accepted);
        if (d.closeBox) {
            // With a close box, Escape and closing count as a press of the right button.
            row("Escape", Gesture::Escape, {0, 0, 1}, rejected);
            row("close box", Gesture::CloseBox, {0, 0, 1}, rejected);
        } else {
            // Without one, both are ignored: no action runs and the dialog stays open.
            row("Escape", Gesture::Escape, {0, 0, 0}, -1);
            row("closed by the system", Gesture::CloseBox, {0, 0, 0}, -1);
        }
    }
}

void TestUnsavedChangesDialogs::eachWayOutRunsItsActionOnce()
{
    QFETCH(Kind, kind);
    QFETCH(Gesture, gesture);
    QFETCH(QList<int>, runs);
    QFETCH(int, result);

    // Declared before the dialog, whose actions count into it by reference.
    QList<int> ran{0, 0, 0};
    // The index is copied into each action, while the list is shared, so ran shows which action
    // ran and how often.
    const auto count = [&ran](int i) { return [&ran, i] { ++ran[i]; }; };
    const auto dialog = make(kind, {count(0), count(1), count(2)});

    // Must differ from Accepted (1) and Rejected (0), so that a dialog closed by the test cannot
    // pass for one that closed itself.
    constexpr int stillOpen = 42;
    bool shownModal = false;
    bool openAfterGesture = false;
    // Fires once exec() has started its event loop. With the dialog as context, the call is
    // dropped if the dialog goes first.
    QTimer::singleShot(0, dialog.get(), [&] {
        shownModal = QApplication::activeModalWidget() == dialog.get();
        perform(dialog.get(), gesture);
        openAfterGesture = dialog->isVisible();
        // A gesture that leaves the dialog open would keep exec() waiting for good, so the test
        // ends it here.
        if (openAfterGesture)
            dialog->done(stillOpen);
    });
    const int returned = dialog->exec();

    QVERIFY(shownModal);
    QCOMPARE(ran, runs);
    QCOMPARE(openAfterGesture, result == -1);
    // Where the row says -1, the value handed to done() must come back unchanged.
    QCOMPARE(returned, result == -1 ? stillOpen : result);
}

void TestUnsavedChangesDialogs::actionRunsWhileTheDialogIsOpen_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Gesture>("gesture");

    QTest::newRow("new file: New File") << Kind::NewFile << Gesture::ClickLeft;
    QTest::newRow("open: Save") << Kind::NewOpen << Gesture::ClickSave;
    QTest::newRow("open: Open File") << Kind::NewOpen << Gesture::ClickLeft;
    QTest::newRow("quit: Save") << Kind::SaveClose << Gesture::ClickSave;
}

void TestUnsavedChangesDialogs::actionRunsWhileTheDialogIsOpen()
{
    QFETCH(Kind, kind);
    QFETCH(Gesture, gesture);

    // The action asks the user again, as a file dialog would.
    std::unique_ptr<UnsavedChangesDialog> dialog;
    bool secondOnTop = false;
    bool firstStillShown = false;
    int actions = 0;
    // Holds the dialog pointer by reference, since the action has to exist before the dialog that
    // receives it. It runs only after the pointer has been filled in below.
    const auto askAgain = [&] {
        ++actions;
        QDialog second(dialog.get());
        // The same timer method one level deeper: it fires inside second.exec(), looks at both
        // windows, then closes the inner one so that the outer gesture can finish.
        QTimer::singleShot(0, &second, [&] {
            secondOnTop = QApplication::activeModalWidget() == &second;
            firstStillShown = dialog->isVisible();
            second.accept();
        });
        second.exec();
    };
    // All three places get the same action, so it is counted whichever button the row presses.
    dialog = make(kind, {askAgain, askAgain, askAgain});

    QTimer::singleShot(0, dialog.get(), [&] { perform(dialog.get(), gesture); });
    dialog->exec();

    QCOMPARE(actions, 1);
    QVERIFY(secondOnTop);
    // Noted while the second dialog was up: the first must not hide before its action returns.
    QVERIFY(firstStillShown);
    // Once the action is done the dialog has to close by itself, as nothing here calls done().
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(TestUnsavedChangesDialogs)
#include "test_unsavedchangesdialogs.moc"
