#include "spelling/userdictionary.h"

#include "platform/textencoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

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
    const QFileInfo info(m_path);
    if (!info.isFile())
        return {};
    Stamp s;
    std::error_code error;
    // Qt gives the time in milliseconds only.
    s.modified = std::filesystem::last_write_time(m_fsPath, error);
    if (error)
        return {};
    s.exists = true;
    s.size = info.size();
    // A file saved by rename (QSaveFile, most editors) is a new file: a new
    // inode where there are inodes, and a new birth time, which also covers
    // an inode number that two quick saves handed back.
    s.born = info.birthTime();
#ifdef Q_OS_UNIX
    struct stat st;
    if (::stat(m_fsPath.c_str(), &st) == 0) {
        s.device = quint64(st.st_dev);
        s.inode = quint64(st.st_ino);
    }
#endif
    return s;
}

void UserDictionary::read(const Stamp &now)
{
    QByteArray bytes;
    QFile file(m_path);
    const bool readable = now.exists && file.open(QIODevice::ReadOnly);
    if (readable)
        bytes = file.readAll();
    // A file that is there but could not be read is tried again next time.
    m_stamp = readable ? now : Stamp{};
    if (bytes != m_bytes) {
        m_bytes = std::move(bytes);
        m_encoding = nullptr; // decoded at the next lookup
    }
    m_read = true;
}

const WordList &UserDictionary::words(const TextEncoding &encoding)
{
    if (!m_read)
        read(stamp());
    if (m_encoding != &encoding) {
        m_words = WordList(encoding.decode(m_bytes));
        m_encoding = &encoding;
    }
    return m_words;
}

void UserDictionary::noticeChanges()
{
    if (!m_read)
        return; // the first lookup reads it
    if (const Stamp now = stamp(); now != m_stamp)
        read(now);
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
    m_read = false;
    return true;
}
