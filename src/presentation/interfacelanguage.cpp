// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/interfacelanguage.h"

#include "settings/editorsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace InterfaceLanguage {

namespace {

const QString Group = u"Interface"_s;
const QString Key = u"Language"_s;

// The translators in use, so that a new choice replaces them.
std::unique_ptr<QTranslator> &ownTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void replace(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> next)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

std::unique_ptr<QTranslator> loaded(const QString &file, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder))
        return nullptr;
    return translator;
}

// The language part of a code: "en_GB" -> "en".
QStringView base(QStringView code)
{
    return code.left(code.indexOf(u'_') < 0 ? code.size() : code.indexOf(u'_'));
}

} // namespace

const std::array<Language, 7> &all()
{
    static const std::array<Language, 7> languages = {{
        {"en_US", "English (US)", "US", "en-us"},
        {"en_GB", "English (UK)", "Br", "en-gb"},
        {"fr", "Fran\u00e7ais", "French", "fr-fr"},
        {"de", "Deutsch", "German", "de"},
        {"is", "\u00cdslenska", "Icelandic", "is"},
        {"it", "Italiano", "Italian", "it"},
        {"es", "Espa\u00f1ol", "Spanish", "es"},
    }};
    return languages;
}

const Language *forCode(QStringView code)
{
    for (const Language &language : all()) {
        if (QLatin1StringView(language.code) == code)
            return &language;
    }
    return nullptr;
}

const Language &usEnglish()
{
    return all()[0];
}

const Language *forLocaleName(QStringView name)
{
    // "fr_FR.UTF-8@euro" -> "fr_FR"
    for (const QChar stop : {u'.', u'@'}) {
        const qsizetype at = name.indexOf(stop);
        if (at >= 0)
            name = name.left(at);
    }
    if (name == u"C" || name == u"POSIX")
        return &usEnglish();
    const QString code = name.toString().replace(u'-', u'_');
    const QStringView language = base(code);
    if (language == u"en") {
        // Where English is spelt the British way.
        static const QStringList british{u"GB"_s, u"IE"_s, u"AU"_s, u"NZ"_s};
        const QStringView country = QStringView(code).mid(language.size() + 1);
        return british.contains(country.toString().toUpper()) ? forCode(u"en_GB")
                                                               : &usEnglish();
    }
    for (const Language &candidate : all()) {
        if (QLatin1StringView(candidate.code) == language)
            return &candidate;
    }
    return nullptr;
}

const Language *desktop()
{
    const auto variable = [](const char *name) { return qEnvironmentVariable(name).trimmed(); };
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = variable(name);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty())
        return nullptr;
    // LANGUAGE is a list of preferences, which counts only where the locale
    // is not C.
    const Language *fromLocale = forLocaleName(locale);
    const QStringView name = QStringView(locale).left(locale.indexOf(u'.') < 0 ? locale.size()
                                                                              : locale.indexOf(u'.'));
    if (name != u"C" && name != u"POSIX") {
        for (const QString &preferred : variable("LANGUAGE").split(u':', Qt::SkipEmptyParts)) {
            if (const Language *language = forLocaleName(preferred))
                return language;
        }
    }
    return fromLocale;
}

const Language *forSpellingCode(QStringView code)
{
    for (const Language &language : all()) {
        if (QLatin1StringView(language.spellingCode).compare(code, Qt::CaseInsensitive) == 0)
            return &language;
    }
    return nullptr;
}

int voiceRowFor(const QList<SpeechVoice> &voices, int current, const Language &language)
{
    const QLatin1StringView own(language.voiceLanguage);
    const bool english = own.startsWith(u"en");
    // English by its country's voices, the others by any of theirs.
    const QString speaking = english ? QString(own) : QString(own).section(u'-', 0, 0);
    const auto speaks = [&speaking](const SpeechVoice &voice) {
        const QString tag = voice.language().toLower();
        return tag == speaking || tag.startsWith(speaking + u'-');
    };
    if (current >= 0 && current < voices.size() && speaks(voices[current]))
        return current;
    for (int row = 0; row < voices.size(); ++row) {
        if (voices[row].language().compare(own, Qt::CaseInsensitive) == 0)
            return row;
    }
    for (int row = 0; row < voices.size(); ++row) {
        if (speaks(voices[row]))
            return row;
    }
    return -1;
}

QString chosenCode(const EditorSettings &settings)
{
    const QString code = settings.extraText(Group, Key, QString()).trimmed();
    return forCode(code) ? code : QString();
}

bool setChosenCode(EditorSettings &settings, const QString &code)
{
    return settings.setExtra(Group, Key, code);
}

const Language &inEffect(const EditorSettings &settings)
{
    if (const Language *chosen = forCode(chosenCode(settings)))
        return *chosen;
    if (const Language *language = desktop())
        return *language;
    return usEnglish();
}

QString translationsFolder(const QString &programFolder)
{
    return QDir(programFolder).filePath(u"translations"_s);
}

void install(const Language &language, const QString &folder)
{
    const QString code = QString::fromLatin1(language.code);
    if (&language == &usEnglish()) {
        replace(ownTranslator(), nullptr);
        replace(qtTranslator(), nullptr);
        return;
    }
    replace(ownTranslator(), loaded(u"merrivox_"_s + code, folder));
    // Qt's dialogs: British English takes Qt's English.
    replace(qtTranslator(),
            loaded(u"qtbase_"_s + base(code), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

QString translate(const Language &language, const QString &folder, const char *context,
                  const char *text)
{
    QTranslator translator;
    if (&language != &usEnglish()
        && translator.load(u"merrivox_"_s + QLatin1StringView(language.code), folder)) {
        const QString translated = translator.translate(context, text);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(text);
}

} // namespace InterfaceLanguage
