#include "presentation/help.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

void Help::openManual(Dialogs &dialogs, QWidget *parent, const QString &programFolder)
{
    const QFileInfo manual(QDir(programFolder).filePath(manualFileName()));
    // A file URL carries the blanks of the name safely; no shell sees it.
    if (!manual.isFile() || !dialogs.openUrl(QUrl::fromLocalFile(manual.absoluteFilePath())))
        dialogs.messageBox(parent, QStringLiteral("Merrivox Manual Not Found"));
}
