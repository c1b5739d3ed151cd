// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

// The notice shown while the text is spoken into a sound file. It keeps the
// main window from taking input, shows how far the work has come, and its
// close box cancels the save.
class WindowSavingSound final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WindowSavingSound)

public:
    explicit WindowSavingSound(QWidget *parent = nullptr);

    // Shows the share of the text done so far.
    void setProgress(qint64 done, qint64 total);
    bool cancelled() const { return m_cancelled; }

    QLabel *StaticText1 = nullptr;
    QProgressBar *progressBar = nullptr;

public slots:
    void reject() override;

private:
    bool m_cancelled = false;
};
