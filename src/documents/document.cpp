// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/document.h"

#include "core/textlimit.h"
#include "documents/filetypesmain.h"
#include "documents/unsavedchangesdialogs.h"
#include "platform/dialogs.h"
#include "platform/textarea.h"
#include "settings/editorsettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Keeps the text area, its file and the unsaved-changes flag in step. NewFile, OpenFile and
// Event_CancelClose look at TextChange first and, when it is set, ask through a dialog whose
// callbacks discard, save or do nothing. SaveText and SaveAs both write through saveTo and clear
// the flag only after a successful write. When a file or an empty document replaces the text, the
// flag is reset after the new text is set.
QString untitledTitle()
{
    return QCoreApplication::translate("Document", "Merrivox - Untitled.txt");
}

QString unableToOpen()
{
    return QCoreApplication::translate("Document", "Unable To Open The File");
}

QString unableToSave()
{
    return QCoreApplication::translate("Document", "Unable To Save The File");
}

QString tooLargeToOpen()
{
    return QCoreApplication::translate("Document", "This File Is Too Large To Open");
}

} // namespace

// Window holds references, so the widgets, settings and dialogs must outlive this object.
Document::Document(Window window)
    : m_window(std::move(window))
{}

void Document::setTitle(const QString &fileName)
{
    m_window.window.setWindowTitle(u"Merrivox - "_s + fileName);
}

void Document::NewFile()
{
    // A successful save runs NewFile() again with TextChange false, which passes this branch and
    // clears the history. Discarding does not clear it.
    if (TextChange) {
        // New File keeps the history: Undo can still bring the text back.
        WindowNewFileDialog dialog({[this] { discardText(); },
                                    [this] {
                                        // The text is unsaved here, so Save asks for a
                                        // name when the document has no file.
                                        SaveText();
                                        // A cancelled or failed save leaves the text as it is.
                                        if (!TextChange)
                                            NewFile();
                                    },
                                    [] {}},
                                   &m_window.window);
        dialog.exec();
        return;
    }
    discardText();
    Undo.clear();
    refreshUndoControls();
}

void Document::discardText()
{
    m_window.stopReading();
    m_window.EditFieldMemo.setText(QString());
    // Has to follow setText(): EditFieldMemo_TextChange() sets the flag, should the text area
    // report the new text as a change.
    TextChange = false;
    // Sends the next SaveText() to SaveAs(). DocumentOpen still has the old path, but SaveText()
    // does not use it while this is false.
    AllreadySaved = false;
    m_format = DocumentFormat();
    m_window.window.setWindowTitle(untitledTitle());
}

void Document::OpenFile()
{
    if (TextChange) {
        WindowNewOpenDialog dialog({[this] { openWithDialog(); },
                                    [this] { SaveText(); },
                                    [] {}},
                                   &m_window.window);
        dialog.exec();
        return;
    }
    openWithDialog();
}

void Document::openWithDialog()
{
    const QString path = m_window.dialogs.openFileName(&m_window.window, QCoreApplication::translate("Document", "Select Text File"),
                                                       FileTypesMain::TextFilter());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

// Replaces the text without asking, so unsaved changes are the caller's concern. The file is read
// completely before anything is touched, which is why a failure leaves text, format and history as
// they were.
bool Document::OpenDocumentFile(const QString &path)
{
    DocumentFile::ReadError error = DocumentFile::ReadError::None;
    const std::optional<DocumentFile::Decoded> file = DocumentFile::read(path, &error);
    if (!file) {
        m_window.dialogs.messageBox(&m_window.window, error == DocumentFile::ReadError::TooLarge
                                                          ? tooLargeToOpen()
                                                              : unableToOpen());
        return false;
    }
    m_window.stopReading();
    const QFileInfo info(path);
    // Absolute, so that a later save reaches the same file even if the working directory has
    // changed.
    SaveLocation = info.absoluteFilePath();
    FileName = info.fileName();
    m_window.EditFieldMemo.setText(file->text);
    m_format = file->format;
    DocumentOpen = SaveLocation;
    setTitle(FileName);
    TextChange = false;
    AllreadySaved = true;
    Undo.clear();
    refreshUndoControls();
    return true;
}

// Gives no result: a cancelled dialog or failed write leaves TextChange true, and that is how
// NewFile() and Event_CancelClose() can tell.
void Document::SaveText()
{
    if (!TextChange)
        return;
    if (!AllreadySaved) {
        SaveAs();
        return;
    }
    if (saveTo(DocumentOpen))
        TextChange = false;
}

void Document::SaveAs()
{
    const QString path = m_window.dialogs.saveFileNameWithExtension(
        &m_window.window, QCoreApplication::translate("Document", "Untitled"), FileTypesMain::SaveAsFilter(),
        FileTypesMain::SaveAsExtension());
    if (path.isEmpty())
        return;
    if (!saveTo(path))
        return;
    TextChange = false;
    AllreadySaved = true;
    DocumentOpen = QFileInfo(path).absoluteFilePath();
    setTitle(QFileInfo(path).fileName());
}

bool Document::saveTo(const QString &path)
{
    // This may change m_format: when Windows-1252 cannot hold a character of the text, the format
    // becomes UTF-8, and later saves keep to that.
    if (DocumentFile::write(path, m_window.EditFieldMemo.Text(), m_format))
        return true;
    m_window.dialogs.messageBox(&m_window.window, unableToSave());
    return false;
}

void Document::EditFieldMemo_InsertRefused()
{
    m_window.dialogs.messageBox(
        &m_window.window, QCoreApplication::translate("Document", "This Text Would Be Too Large"));
}

bool Document::Event_CancelClose()
{
    if (TextChange) {
        WindowSaveCloseDialog dialog({[this] { TextChange = false; }, [this] { SaveText(); }, [] {}},
                                     &m_window.window);
        dialog.exec();
    }
    // Discarding or a successful save has cleared the flag, so the window may close; after a
    // cancel or a failed save it is still true.
    return TextChange;
}

void Document::refreshUndoControls()
{
    const bool can = Undo.canUndo();
    m_window.PushButtonUndo.setText(can ? QCoreApplication::translate("Document", "Undo")
                                        : QCoreApplication::translate("Document", "Can't Undo"));
    m_window.PushButtonUndo.setEnabled(can);
}

bool Document::EditFieldMemo_KeyDown()
{
    Undo.append(m_window.EditFieldMemo.Text());
    return false;
}

void Document::EditFieldMemo_TextChange()
{
    TextChange = true;
    refreshUndoControls();
}

void Document::UndoText()
{
    if (Undo.canUndo()) {
        TextArea &memo = m_window.EditFieldMemo;
        memo.setText(Undo.takeLast());
        memo.setSelStart(memo.TextLength());
    }
    // takeLast() may have used up the history, so the button is set again.
    refreshUndoControls();
}

// Reads all files before adding any, so the limit is judged for the whole drop and a refusal
// leaves the text untouched. The files' own formats are not kept; the document's stays in force.
void Document::EditFieldMemo_DropObject(const QStringList &files)
{
    TextArea &memo = m_window.EditFieldMemo;
    bool skipped = false;
    QStringList texts;
    qint64 length = memo.TextLength();
    for (const QString &path : files) {
        if (auto file = DocumentFile::read(path)) {
            length += file->text.size();
            texts.append(std::move(file->text));
        } else {
            skipped = true;
        }
    }
    // With 9,999,990 characters present, files of 6 and 5 make 10,000,001. That fits if the last
    // one ends with a line break, which is not counted, and is refused otherwise. The empty test
    // comes first because constLast() needs an entry.
    if (!texts.isEmpty() && !TextLimit::fits(length, texts.constLast().endsWith(u'\r'))) {
        EditFieldMemo_InsertRefused();
        return;
    }
    for (const QString &text : std::as_const(texts))
        memo.AppendText(text);
    Undo.append(memo.Text());
    TextChange = true;
    memo.setTextSize(m_window.settings.FontSize());
    memo.setTextColor(m_window.settings.FColor());
    memo.update();
    refreshUndoControls();
    if (skipped)
        m_window.dialogs.messageBox(&m_window.window, unableToOpen());
}
