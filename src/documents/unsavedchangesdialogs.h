// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// What each of the three buttons does, left to right. The dialog is still
// open while an action runs (an action may open a file dialog on top of it)
// and closes once the action returns.
struct UnsavedChangesActions
{
    std::function<void()> left;
    std::function<void()> save;
    std::function<void()> right;
};

// The warning shown before unsaved text would be lost. Enter always chooses
// Save. Only a dialog with a close box can be cancelled (by Escape or the close
// box), which runs the right-hand action. exec() returns Accepted after the
// left button or Save, Rejected after the right button or a cancel.
class UnsavedChangesDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UnsavedChangesDialog)

public:
    struct Design;

    QLabel *StaticText1 = nullptr;
    QPushButton *PushButtonSave = nullptr;
    QPushButton *PushButtonCancle = nullptr;

public slots:
    void reject() override;

protected:
    UnsavedChangesDialog(const Design &design, UnsavedChangesActions actions, QWidget *parent);

    QPushButton *leftButton() const { return m_left; }

private:
    void choose(const std::function<void()> &action, int result);

    UnsavedChangesActions m_actions;
    QPushButton *m_left = nullptr;
    bool m_closeBox = false;
};

// Before a new file replaces unsaved text.
class WindowNewFileDialog final : public UnsavedChangesDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowNewFileDialog)

public:
    WindowNewFileDialog(UnsavedChangesActions actions, QWidget *parent = nullptr);

    QPushButton *PushButtonNewFile = nullptr;
};

// Before an opened file replaces unsaved text.
class WindowNewOpenDialog final : public UnsavedChangesDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowNewOpenDialog)

public:
    WindowNewOpenDialog(UnsavedChangesActions actions, QWidget *parent = nullptr);

    QPushButton *PushButtonOpenFile = nullptr;
};

// Before quitting with unsaved text.
class WindowSaveCloseDialog final : public UnsavedChangesDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowSaveCloseDialog)

public:
    WindowSaveCloseDialog(UnsavedChangesActions actions, QWidget *parent = nullptr);

    QPushButton *PushButtonDontSave = nullptr;
};
