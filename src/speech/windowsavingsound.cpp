// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/windowsavingsound.h"

#include "platform/designtable.h"

#include <QLabel>
#include <QProgressBar>

using namespace Qt::StringLiterals;

WindowSavingSound::WindowSavingSound(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString());
    setFixedSize(620, 315);
    setWindowModality(Qt::ApplicationModal);

    const QString notice = u"\r\n"_s + tr("Saving To Sound ...") + u"\r\n\r\n"_s
                           + tr("Merrivox is saving the text to sound. This may take several "
                                "minutes. This window will close once the file is saved.");
    const DesignTable t(this);
    // clang-format off
    //                           name           caption  left   top  width  height  size  bold
    StaticText1 = t.label(      {"StaticText1", notice,    29,    0,   571,    303,   30, true},
                                {.alignment = Qt::AlignLeft | Qt::AlignTop, .wordWrap = true});
    progressBar = t.progressBar({"progressBar", {},        29,  271,   562,     28,    0, false}, 1000);
    // clang-format on
}

void WindowSavingSound::setProgress(qint64 done, qint64 total)
{
    progressBar->setValue(total > 0 ? int(std::min<qint64>(done, total) * 1000 / total) : 0);
}

void WindowSavingSound::reject()
{
    // The close box (or Escape) cancels the save; the window closes when the
    // engine has stopped and cleaned up.
    m_cancelled = true;
}
