// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/help.h"

#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

QString Help::manualFileName(const QString &languageCode)
{
    QString name = manualFileName();
    return name.insert(name.lastIndexOf(u'.'), u'.' + languageCode);
}

void Help::openManual(Dialogs &dialogs, QWidget *parent, const QString &programFolder,
                      const QString &languageCode)
{
    const QDir folder(programFolder);
    QFileInfo manual(folder.filePath(manualFileName()));
    if (!languageCode.isEmpty()) {
        for (const QString &code : {languageCode, languageCode.section(u'_', 0, 0)}) {
            const QFileInfo translated(folder.filePath(manualFileName(code)));
            if (translated.isFile()) {
                manual = translated;
                break;
            }
        }
    }
    const auto notFound = [&dialogs, parent = QPointer<QWidget>(parent)] {
        dialogs.messageBox(parent, QCoreApplication::translate("Help", "Merrivox Manual Not Found"));
    };
    // A file URL carries the blanks of the name safely; no shell sees it.
    // The opener may start and only then find no viewer for PDFs.
    if (!manual.isFile() ||
        !dialogs.openUrl(QUrl::fromLocalFile(manual.absoluteFilePath()), notFound))
        notFound();
}
