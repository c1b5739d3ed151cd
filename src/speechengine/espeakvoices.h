// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>

// One espeak-ng voice as the worker found it.
struct EspeakVoiceInfo
{
    struct Language
    {
        int priority; // lower is preferred
        QString tag;  // lower case, e.g. "en-us"
    };

    QString identifier; // espeak-ng's file name, e.g. "gmw/en-US"
    QString description;
    QList<Language> languages;

    QString language() const { return languages.isEmpty() ? QString() : languages.first().tag; }
};

namespace EspeakVoices {

// "English_(America)" -> "English (America)".
QString readableName(const QString &espeakName);

// The locale's voice first (or, when the locale has none, English (America)),
// the rest by description.
QList<EspeakVoiceInfo> ordered(QList<EspeakVoiceInfo> voices, const QLocale &locale);

// Whether the folder holds espeak-ng's data, itself or in espeak-ng-data.
bool hasData(const QString &dataPath);

// The voices espeak-ng, once started, can speak with: those whose
// dictionary is installed, and MBROLA voices whose data is. Called on the
// thread that makes the calls into espeak-ng; leaves the voice unset.
QList<EspeakVoiceInfo> speakable();

} // namespace EspeakVoices
