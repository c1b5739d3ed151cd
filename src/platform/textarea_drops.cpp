// SPDX-License-Identifier: GPL-3.0-or-later
// The text area's paste and drop: text comes in as an opened text does and
// within the text limit; dropped files are left to the receiver.
#include "platform/textarea.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

void TextArea::insertFromMimeData(const QMimeData *source)
{
    // Under X an empty clipboard holds data without a single format, which
    // Qt's own insertion does not expect (it crashes on it).
    if (!source || !QPlainTextEdit::canInsertFromMimeData(source))
        return;
    if (!source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    if (isReadOnly())
        return;
    const QString text = source->text();
    if (!wouldFit(text)) {
        m_insertRefused = true;
        emit InsertRefused();
        return;
    }
    // Taken in as an opened text is: the toolkit's own paste gives every
    // line a paragraph, and two million short lines took 16 s and 600 MB.
    setSelText(text);
}

namespace {

QStringList localFiles(const QMimeData *source)
{
    QStringList files;
    if (!source || !source->hasUrls())
        return files;
    for (const QUrl &url : source->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

bool TextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return !localFiles(source).isEmpty() || QPlainTextEdit::canInsertFromMimeData(source);
}

void TextArea::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event->mimeData());
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (files.isEmpty()) {
        m_insertRefused = false;
        QPlainTextEdit::dropEvent(event);
        if (m_insertRefused) {
            // Nothing came in, so a move must not take the text from where it was.
            event->setDropAction(Qt::IgnoreAction);
            event->ignore();
            return;
        }
    } else {
        // Files are not inserted where they land; the receiver decides.
        event->acceptProposedAction();
    }
    if (event->isAccepted())
        emit DropObject(files);
}
