// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/help.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

void Help::openManual(Dialogs &dialogs, QWidget *parent, const QString &programFolder)
{
    const QFileInfo manual(QDir(programFolder).filePath(manualFileName()));
    const auto notFound = [&dialogs, parent = QPointer<QWidget>(parent)] {
        dialogs.messageBox(parent, QStringLiteral("Merrivox Manual Not Found"));
    };
    // A file URL carries the blanks of the name safely; no shell sees it.
    // The opener may start and only then find no viewer for PDFs.
    if (!manual.isFile() ||
        !dialogs.openUrl(QUrl::fromLocalFile(manual.absoluteFilePath()), notFound))
        notFound();
}
