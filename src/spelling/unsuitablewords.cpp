#include "spelling/unsuitablewords.h"

#include "spelling/spellinglanguages.h"
#include "spelling/wordlist.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

UnsuitableWords UnsuitableWords::forDictionaryFile(const QString &path)
{
    const QString fileName = QFileInfo(path).fileName();
    for (const SpellingLanguage &language : SpellingLanguages::all()) {
        if (language.dictionaryFile == fileName)
            return forLanguage(language.code);
    }
    return {};
}

UnsuitableWords UnsuitableWords::forLanguage(const QString &code)
{
    UnsuitableWords list;
    QFile file(u":/unsuitable/%1.txt"_s.arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return list;
    const QString text = QString::fromUtf8(file.readAll());
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            list.m_words.insert(lowerCased(line));
    }
    return list;
}

bool UnsuitableWords::contains(QStringView word) const
{
    return !m_words.isEmpty() && m_words.contains(lowerCased(word));
}
