// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// espeak-ng's installed data, and copies of it made of links, for tests that
// give the engine data of their own.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace SpeechData {

// The folder espeak-ng says its data is in; empty when it cannot say.
inline QString systemFolder()
{
    QProcess espeak;
    espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("--version")});
    if (!espeak.waitForFinished())
        return {};
    const auto match = QRegularExpression(QStringLiteral("Data at: (.+)$"))
                           .match(QString::fromLocal8Bit(espeak.readAllStandardOutput()).trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

// Links every entry of from into to, except those named in except.
inline bool linkEntries(const QDir &from, const QDir &to, const QStringList &except = {})
{
    for (const QString &name :
         from.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!except.contains(name) && !QFile::link(from.filePath(name), to.filePath(name)))
            return false;
    }
    return true;
}

} // namespace SpeechData
