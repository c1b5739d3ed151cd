#include "spelling/dictionarylists.h"

#include "platform/textencoding.h"
#include "spelling/dictionarycontainer.h"
#include "spelling/wordlistnames.h"

using namespace Qt::StringLiterals;

DictionaryLists::DictionaryLists(std::unique_ptr<DictionaryContainer> container,
                                 std::shared_ptr<const TextEncoding> encoding,
                                 SpellingReporter report)
    : m_container(std::move(container))
    , m_encoding(std::move(encoding))
    , m_report(std::move(report))
{}

DictionaryLists::~DictionaryLists() = default;

const WordList &DictionaryLists::list(const QString &name)
{
    auto found = m_lists.find(name);
    if (found != m_lists.end())
        return found->second;

    QByteArray bytes;
    if (m_container->readItem(name, &bytes) == DictionaryContainer::Read::Damaged &&
        !m_damageReported) {
        m_damageReported = true;
        if (m_report)
            m_report(u"The spelling dictionary is damaged; some words cannot be checked."_s);
    }
    return m_lists.emplace(name, WordList(m_encoding->decode(bytes))).first->second;
}

const WordList &DictionaryLists::list(qsizetype index)
{
    const WordList *&cached = m_byIndex[size_t(index)];
    if (!cached)
        cached = &list(WordListNames::all()[index]);
    return *cached;
}
