// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs.h"

#include <QCoreApplication>
#include <QFileInfo>

QString Dialogs::saveFileNameWithExtension(QWidget *parent, const QString &suggestedName,
                                           const QString &filter, const QString &extension)
{
    QString path = saveFileName(parent, suggestedName, filter);
    // A cancelled dialog and a name that already has a suffix both return here. Whatever follows
    // the last dot counts, so "notes.v2" is left as it is.
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // The extension is joined on as given, so it must bring its own dot.
    path += extension;
    // The dialog asked about the name without the extension, if at all.
    const QFileInfo info(path);
    if (info.exists() &&
        !askYesNo(parent, QCoreApplication::translate("Dialogs",
                                                      "%1 already exists.\nDo you want to replace it?")
                              .arg(info.fileName())))
        return {};
    return path;
}
