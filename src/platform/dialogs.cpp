#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString Dialogs::saveFileNameWithExtension(QWidget *parent, const QString &suggestedName,
                                           const QString &filter, const QString &extension)
{
    QString path = saveFileName(parent, suggestedName, filter);
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    path += extension;
    // The dialog asked about the name without the extension, if at all.
    const QFileInfo info(path);
    if (info.exists() &&
        !askYesNo(parent, u"%1 already exists.\nDo you want to replace it?"_s.arg(info.fileName())))
        return {};
    return path;
}
