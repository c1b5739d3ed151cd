// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small real dictionaries for the spelling tests, made in temporary folders.

#include "core/textencoding.h"
#include "spelling/dictionarybuilder.h"
#include "spelling/magicspeller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTest>
#include <utility>
#include <zip.h>

namespace DictFixture {

// Builds a dictionary from the words with the real builder. With an encoding
// name the dictionary carries its marker.
inline QString makeDictionary(const QString &path, const QStringList &words,
                              const QString &encoding = {})
{
    auto e = encoding.isEmpty() ? TextEncoding::macRoman() : TextEncoding::forName(encoding);
    if (!e)
        qFatal("unknown encoding in a test");
    DictionaryBuilder builder(e, !encoding.isEmpty());
    for (const QString &word : words) {
        QString error;
        if (!builder.addWord(word, &error))
            qFatal("%s", qPrintable(error));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString error;
    if (!builder.write(path, &error))
        qFatal("%s", qPrintable(error));
    return path;
}

// A ZIP file of exactly these items, for containers the builder never makes.
inline QString makeZip(const QString &path, const QList<std::pair<QString, QByteArray>> &items)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    int code = 0;
    zip_t *archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        qFatal("cannot make a ZIP file");
    for (const auto &[name, content] : items) {
        zip_source_t *source =
            zip_source_buffer(archive, content.constData(), zip_uint64_t(content.size()), 0);
        zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0)
        qFatal("cannot write a ZIP file");
    return path;
}

inline void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A speller whose messages are kept for the test to look at.
struct Speller
{
    QStringList messages;
    MagicSpeller speller;

    explicit Speller(const QString &programFolder = {}, const QString &userDataFolder = {},
                     QSize screen = {1920, 1080}, const QString &installedFolder = {})
        : speller(SpellingHost{[this](const QString &m) { messages.append(m); },
                               [screen] { return screen; }, programFolder, userDataFolder,
                               installedFolder})
    {}
    MagicSpeller *operator->() { return &speller; }
};

} // namespace DictFixture
