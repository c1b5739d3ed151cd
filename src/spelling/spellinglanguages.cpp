#include "spelling/spellinglanguages.h"

using namespace Qt::StringLiterals;

namespace SpellingLanguages {

const std::array<SpellingLanguage, 7> &all()
{
    static const std::array<SpellingLanguage, 7> languages = {{
        {u"US"_s, u"US English"_s},
        {u"Br"_s, u"British English"_s},
        {u"French"_s, u"French"_s},
        {u"German"_s, u"German"_s},
        {u"Icelandic"_s, u"Icelandic"_s},
        {u"Italian"_s, u"Italian"_s},
        {u"Spanish"_s, u"Spanish"_s},
    }};
    return languages;
}

qsizetype markedIndex(QStringView code)
{
    for (qsizetype i = 0; i < qsizetype(all().size()); ++i) {
        if (all()[size_t(i)].code.compare(code, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

QString caption(qsizetype index, QStringView markedCode)
{
    const QString &plain = all()[size_t(index)].caption;
    return index == markedIndex(markedCode) ? plain + u" +"_s : plain;
}

} // namespace SpellingLanguages
