#include "scripteddialogs.h"

void ScriptedDialogs::messageBox(QWidget *, const QString &text)
{
    messages.append(text);
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &title, const QString &filter)
{
    fileTitles.append(title);
    fileFilters.append(filter);
    if (fileAnswers.empty())
        return {};
    QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::saveFileName(QWidget *parent, const QString &suggestedName,
                                      const QString &filter)
{
    suggestedNames.append(suggestedName);
    return openFileName(parent, {}, filter);
}

std::optional<QColor> ScriptedDialogs::pickColor(QWidget *, const QColor &)
{
    if (colorAnswers.empty())
        return std::nullopt;
    auto answer = colorAnswers.front();
    colorAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::openUrl(const QUrl &url)
{
    openedUrls.append(url);
    return openUrlSucceeds;
}
