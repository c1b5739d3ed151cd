// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtdialogs.h"

#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

using namespace Qt::StringLiterals;

void QtDialogs::messageBox(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(u"Merrivox"_s);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool QtDialogs::askYesNo(QWidget *parent, const QString &text)
{
    QMessageBox box(parent);
    box.setWindowTitle(u"Merrivox"_s);
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::openFileName(QWidget *parent, const QString &title, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, title, {}, filter);
}

QString QtDialogs::saveFileName(QWidget *parent, const QString &suggestedName,
                                const QString &filter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // The extension is added before the dialog asks whether to replace a file,
    // so that "Untitled" is asked about as the "Untitled.txt" it will be.
    const QRegularExpressionMatch extension =
        QRegularExpression(u"\\*\\.(\\w+)"_s).match(filter);
    if (extension.hasMatch())
        dialog.setDefaultSuffix(extension.captured(1));
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::pickColor(QWidget *parent, const QColor &initial,
                                           const QString &prompt)
{
    const QColor color = QColorDialog::getColor(initial, parent, prompt);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

bool QtDialogs::openUrl(const QUrl &url, std::function<void()> failedLater)
{
    // Qt's own opener says only whether xdg-open started. xdg-open's exit
    // status also says whether a program took the file (it is 3 when none
    // can show it), so a file is opened through it where it is installed.
    const QString opener = url.isLocalFile() && failedLater
                               ? QStandardPaths::findExecutable(u"xdg-open"_s)
                               : QString();
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);

    // Not parented: the viewer may outlive the program, as it does when the
    // desktop opens the file.
    auto *process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, failedLater](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failedLater();
                         process->deleteLater();
                     });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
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
