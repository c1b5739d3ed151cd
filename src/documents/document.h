// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "documents/documentfile.h"
#include "documents/undohistory.h"

#include <QColor>
#include <QString>

#include <functional>

class Dialogs;
class EditorSettings;
class QPushButton;
class QWidget;
class TextArea;

// The editor's one document: whether its text has unsaved changes, which file
// it belongs to, the file commands, the questions asked before unsaved text
// would be lost, the undo history and dropped files.
class Document final
{
public:
    // The main window's parts this works with.
    struct Window
    {
        QWidget &window;
        TextArea &EditFieldMemo;
        QPushButton &PushButtonUndo;
        const EditorSettings &settings; // the text's size and FColor
        Dialogs &dialogs;
        // Stops a read that is under way, before the text is replaced.
        std::function<void()> stopReading;
    };

    explicit Document(Window window);

    // The text has changed since it was last created, opened or saved.
    bool TextChange = false;
    // The document has a file of its own that Save overwrites.
    bool AllreadySaved = false;
    // The document's file; empty until one is opened or saved.
    QString DocumentOpen;
    // Name and absolute path of the file last opened.
    QString FileName;
    QString SaveLocation;
    // Whole texts before each key press and after each drop; entry 0 is the empty base.
    UndoHistory Undo;

    void NewFile();
    void OpenFile();
    void SaveText();
    void SaveAs();
    // Opens the file without a dialog, as Open does once a file is chosen.
    // Tells the user and changes nothing when it cannot be read.
    bool OpenDocumentFile(const QString &path);

    void UndoText();
    bool EditFieldMemo_KeyDown();
    void EditFieldMemo_TextChange();
    // Files dropped on the text are added at its end, unless the text would
    // grow longer than the editor takes.
    void EditFieldMemo_DropObject(const QStringList &files);
    // A paste or drop was too long to take: the user is told.
    void EditFieldMemo_InsertRefused();

    // Asks about unsaved text before the window closes; true keeps it open.
    bool Event_CancelClose();

    // Undo's caption and state on the push button follow the history.
    void refreshUndoControls();

    // The encoding and line endings the text is saved with.
    DocumentFormat format() const { return m_format; }

private:
    void openWithDialog();
    void discardText();
    bool saveTo(const QString &path);
    void setTitle(const QString &fileName);

    Window m_window;
    DocumentFormat m_format;
};
