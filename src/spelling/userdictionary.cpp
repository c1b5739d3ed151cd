#include "spelling/userdictionary.h"

#include "platform/textencoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// File times on some file systems are as coarse as two seconds.
constexpr auto settleTime = std::chrono::seconds(3);

} // namespace

UserDictionary::UserDictionary(QString path)
    : m_path(std::move(path))
    , m_fsPath(QFile::encodeName(m_path).toStdString())
{}

bool UserDictionary::ensureExists() const
{
    const QFileInfo info(m_path);
    if (info.exists())
        return info.isFile();
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    return QFileInfo(m_path).isFile(); // made by someone else meanwhile
}

bool UserDictionary::isReadable() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly);
}

UserDictionary::Stamp UserDictionary::stamp() const
{
    Stamp s;
    std::error_code error;
    s.size = std::filesystem::file_size(m_fsPath, error); // fails for a folder too
    if (error)
        return {};
    s.modified = std::filesystem::last_write_time(m_fsPath, error);
    s.exists = !error;
    return s;
}

const WordList &UserDictionary::words(const TextEncoding &encoding)
{
    const Stamp now = stamp();
    if (m_valid && !m_recent && now == m_stamp && m_encoding == &encoding)
        return m_words;

    QByteArray bytes;
    QFile file(m_path);
    const bool readable = now.exists && file.open(QIODevice::ReadOnly);
    if (readable)
        bytes = file.readAll();
    if (!m_valid || bytes != m_bytes || m_encoding != &encoding)
        m_words = WordList(encoding.decode(bytes));
    m_bytes = std::move(bytes);
    m_encoding = &encoding;
    m_stamp = now;
    m_valid = true;
    const auto age = std::filesystem::file_time_type::clock::now() - now.modified;
    m_recent = readable ? (age < settleTime) : now.exists;
    return m_words;
}

bool UserDictionary::append(QStringView word, const TextEncoding &encoding, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (word.isEmpty())
        return fail(u"the word is empty"_s);
    for (const QChar c : word) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return fail(u"a word cannot hold a line break or a control character"_s);
    }
    const std::optional<QByteArray> bytes = encoding.encode(word);
    if (!bytes)
        return fail(u"the dictionary's encoding (%1) cannot hold the word"_s.arg(encoding.name()));

    QByteArray line;
    {
        // A last line without its line end would run into the new word.
        QFile existing(m_path);
        if (existing.open(QIODevice::ReadOnly) && existing.size() > 0 &&
            existing.seek(existing.size() - 1)) {
            const QByteArray last = existing.read(1);
            if (last != "\n" && last != "\r")
                line += '\n';
        }
    }
    line += *bytes;
    line += '\n';

    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return fail(file.errorString());
    const qint64 before = file.size();
    const bool written = file.write(line) == line.size() && file.flush();
    if (!written) {
        const QString reason = file.errorString();
        file.resize(before);
        return fail(reason);
    }
    file.close();
    m_valid = false;
    return true;
}
