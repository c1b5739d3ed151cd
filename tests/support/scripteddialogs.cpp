// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripteddialogs.h"

#include <QPrinter>

namespace {

// Takes scripted answers in the order they were queued. An empty queue yields a value-initialized
// answer: false, a null string or an empty optional, which stands for No or Cancel.
template<class Answer>
Answer nextAnswer(std::deque<Answer> &answers)
{
    if (answers.empty())
        return Answer{};
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

void ScriptedDialogs::messageBox(QWidget *, const QString &text)
{
    messages.append(text);
}

bool ScriptedDialogs::askYesNo(QWidget *, const QString &text)
{
    questions.append(text);
    return nextAnswer(yesNoAnswers);
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &title, const QString &filter)
{
    fileTitles.append(title);
    fileFilters.append(filter);
    return nextAnswer(fileAnswers);
}

QString ScriptedDialogs::saveFileName(QWidget *parent, const QString &suggestedName,
                                      const QString &filter)
{
    suggestedNames.append(suggestedName);
    // Save dialogs draw from the same answer queue as open dialogs, so a test must script both in
    // the order they appear. The empty title keeps titles and filters in step.
    return openFileName(parent, {}, filter);
}

std::optional<QColor> ScriptedDialogs::pickColor(QWidget *, const QColor &initial,
                                                 const QString &prompt)
{
    colorPicks.append({initial, prompt});
    return nextAnswer(colorAnswers);
}

bool ScriptedDialogs::openUrl(const QUrl &url, std::function<void()> failedLater)
{
    openedUrls.append(url);
    // The late failure is reported before this call returns, yet the result is still true, so the
    // caller sees a successful start as well as the failure.
    if (openUrlSucceeds && openUrlFailsLater && failedLater)
        failedLater();
    return openUrlSucceeds;
}

bool ScriptedDialogs::pageSetup(QWidget *, QPrinter &)
{
    ++pageSetupsShown;
    return nextAnswer(pageSetupAnswers);
}

bool ScriptedDialogs::printDialog(QWidget *, QPrinter &printer)
{
    ++printDialogsShown;
    const bool confirmed = nextAnswer(printAnswers);
    // Output is redirected to the PDF whether or not the dialog was confirmed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    return confirmed;
}
