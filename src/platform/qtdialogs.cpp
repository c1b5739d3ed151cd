#include "platform/qtdialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QUrl>

void QtDialogs::messageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Merrivox"));
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

QString QtDialogs::openFileName(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &suggestedName,
                                const QString &filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString start = folder.isEmpty() ? suggestedName : folder + u'/' + suggestedName;
    return QFileDialog::getSaveFileName(parent, {}, start, filter);
}

std::optional<QColor> QtDialogs::pickColor(QWidget *parent, const QColor &initial,
                                           const QString &prompt)
{
    const QColor color = QColorDialog::getColor(initial, parent, prompt);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

bool QtDialogs::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

bool QtDialogs::pageSetup(QWidget *parent, QPrinter &printer)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDialogs::printDialog(QWidget *parent, QPrinter &printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
