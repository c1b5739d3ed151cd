// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// One installed voice. A default-constructed voice is the empty entry that
// stands for "no chosen voice": the engine then speaks with its default voice.
class SpeechVoice final
{
public:
    SpeechVoice() = default;
    SpeechVoice(QString identifier, QString description, QString language,
                QStringList formerDescriptions = {})
        : m_identifier(std::move(identifier))
        , m_description(std::move(description))
        , m_language(std::move(language))
        , m_formerDescriptions(std::move(formerDescriptions))
    {}

    bool isNull() const { return m_identifier.isEmpty(); }

    // The readable name shown in the voice list, e.g. "English (America)".
    QString Description() const { return m_description; }
    // The engine's own name for the voice, used to select it.
    QString identifier() const { return m_identifier; }
    // BCP 47 style language tag, e.g. "en-us".
    QString language() const { return m_language; }
    // Whether the voice list once showed it by this name (in any letter
    // case): a name saved in the preferences before the voice was renamed
    // still chooses it.
    bool wasCalled(const QString &name) const
    {
        for (const QString &former : m_formerDescriptions) {
            if (former.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }

    friend bool operator==(const SpeechVoice &, const SpeechVoice &) = default;

private:
    QString m_identifier;
    QString m_description;
    QString m_language;
    QStringList m_formerDescriptions;
};
