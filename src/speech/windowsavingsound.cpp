#include "speech/windowsavingsound.h"

#include "platform/textsize.h"

#include <QLabel>
#include <QProgressBar>

WindowSavingSound::WindowSavingSound(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString());
    setFixedSize(620, 315);
    setWindowModality(Qt::ApplicationModal);

    StaticText1 = new QLabel(this);
    StaticText1->setGeometry(29, 0, 571, 303);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = StaticText1->font();
    font.setBold(true);
    StaticText1->setFont(font);
    TextSize::set(StaticText1, 30);
    StaticText1->setText(QStringLiteral("\r\nSaving To Sound ...\r\n\r\nMerrivox is saving the text to "
                                        "sound. This may take several minutes. This window will "
                                        "close once the file is saved."));

    progressBar = new QProgressBar(this);
    progressBar->setGeometry(29, 271, 562, 28);
    progressBar->setRange(0, 1000);
    progressBar->setValue(0);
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
