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

} // namespace EspeakVoices
