// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "spellcheck/spellcheckwalk.h"

#include <QDialog>
#include <functional>
#include <memory>

class ActivityWheel;
class Dialogs;
class DisclosureTriangle;
class ElasticScaler;
class MagicSpeller;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;
class QToolButton;

// The spell-check dialog: shows each misspelled word of the walk with the
// text around it and its suggestions, and lets the child replace, skip,
// ignore or add it, and hear the word or a suggestion. Its controls keep
// their proportions when it is resized.
class MagicSpellerInterfaceWnd final : public QDialog, public SpellCheckPresenter
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MagicSpellerInterfaceWnd)

public:
    // Speaks a word with the main window's voice and speed without waiting
    // for it, and silences it.
    struct Hearing
    {
        std::function<void(const QString &text)> speak;
        std::function<void()> stop;
    };

    static constexpr QSize DesignSize{620, 400};
    // How far the disclosure triangle folds the context away.
    static constexpr int ContextHeight = 45;

    MagicSpellerInterfaceWnd(MagicSpeller &speller, SpellCheckWalk &walk, Dialogs &dialogs,
                             Hearing hearing, QWidget *parent = nullptr);
    ~MagicSpellerInterfaceWnd() override;

    // Controls, in the window's own order.
    QLabel *foundFld = nullptr;
    QLineEdit *theWordEF = nullptr;
    QToolButton *addBtn = nullptr;
    DisclosureTriangle *DisclosureTriangle1 = nullptr;
    QLabel *contextFld = nullptr;
    ActivityWheel *activityWheel = nullptr;
    QLabel *suggestionFld = nullptr;
    QListWidget *suggestionsLst = nullptr;
    QToolButton *hearBtn = nullptr;
    QLabel *replaceFld = nullptr;
    QLineEdit *replacementEF = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *skipBtn = nullptr;
    QPushButton *ignoreBtn = nullptr;
    QPushButton *replaceBtn = nullptr;
    QTimer *dblClickTmr = nullptr;

    // True while the suggestion list is being refilled.
    bool gLoadingLst = false;

    ElasticScaler &scaler() const { return *m_scaler; }

    // SpellCheckPresenter
    void toggleProgress(bool show) override;
    void toggleControlEnable(bool enable) override;
    void clearReplacement() override;
    void showWord(const QString &word, const QString &context,
                  const QStringList &suggestions) override;
    void completeSpelling() override;

    // Speaks the selected suggestion, or the found word when none is selected.
    void hearBtn_Action();

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void wireEvents();
    void Event_Open();
    void Event_Resized();
    void startChecking();
    void suggestionsLst_Change();
    bool suggestionsLst_CellClick();
    void replacementEF_SelChange();
    void replaceBtn_Action();
    void DisclosureTriangle1_Action();

    MagicSpeller &m_speller;
    SpellCheckWalk &m_walk;
    Dialogs &m_dialogs;
    Hearing m_hearing;
    std::unique_ptr<ElasticScaler> m_scaler;
    bool m_opened = false;
    // A press on a suggestion has replaced the word; the rest of its click is swallowed.
    bool m_replacedByClick = false;
};
