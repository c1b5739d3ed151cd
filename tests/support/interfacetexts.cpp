// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfacetexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace InterfaceTexts {

namespace {

// A caption as read: no access-key mark, no blanks around it.
QString plain(QString text)
{
    // A doubled "&&" stands for a real ampersand, so it is parked as \x01 while the single marks
    // go: "Save && E&xit" becomes "Save & Exit".
    text.replace(u"&&"_s, u"\x01"_s).remove(u'&').replace(u'\x01', u'&');
    return text.trimmed();
}

// Both sets hold texts as plain() leaves them, so whatever is looked up in them must go through
// plain() too.
struct Catalogue
{
    QSet<QString> english;
    QSet<QString> translated;
};

Catalogue catalogue(const QString &code)
{
    Catalogue result;
    for (const Message &message : messages(code)) {
        result.english.insert(plain(message.source));
        result.translated.insert(plain(message.translation));
    }
    // Without the texts nothing would count as English: no check at all.
    if (result.english.isEmpty())
        qFatal("No translation file for %s", qPrintable(code));
    return result;
}

// Goes down through submenus. An action that opens one adds no text of its own here, because the
// recursive call adds the submenu's title.
void addMenuTexts(const QMenu &menu, QStringList &texts)
{
    texts.append(menu.title());
    for (const QAction *action : menu.actions()) {
        if (action->menu())
            addMenuTexts(*action->menu(), texts);
        else if (!action->isSeparator())
            texts.append(action->text());
    }
}

} // namespace

QString translationsFolder()
{
    return QStringLiteral(MERRIVOX_TRANSLATIONS_DIR);
}

QList<Message> messages(const QString &code)
{
    // The source folder comes from the environment at run time, whereas translationsFolder() is
    // fixed when the program is built.
    QFile file(qEnvironmentVariable("MERRIVOX_SOURCE_DIR") + u"/translations/merrivox_"_s + code
               + u".ts"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> found;
    QString source;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // readNext() gives Invalid, which is zero, on a parse error; atEnd() is then true and the
        // loop ends.
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            // Kept until the translation that follows, so a message's source has to come before
            // its translation. By default readElementText() treats a child element as an error,
            // which empties the whole result.
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // Has to be read before readElementText() moves the reader past the start tag and its
            // attributes.
            const bool unfinished = xml.attributes().value(u"type"_s) == u"unfinished";
            found.append({source, xml.readElementText(), unfinished});
        }
    }
    // An error part-way through discards the messages already found, so callers never work with
    // half a catalogue.
    return xml.hasError() ? QList<Message>{} : found;
}

QStringList untranslated(const QWidget &window, const QString &code)
{
    QStringList texts{window.windowTitle()};
    // The search covers descendants at every depth, hidden ones included, but not the window
    // itself, whose title is taken above.
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        texts.append(widget->toolTip());
        texts.append(widget->accessibleName());
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts.append(label->text());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts.append(button->text());
        else if (const auto *list = qobject_cast<const QListWidget *>(widget);
                 list && list->objectName() != u"ListboxVoices") {
            for (int row = 0; row < list->count(); ++row)
                texts.append(list->item(row)->text());
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(widget)) {
            for (const QAction *action : bar->actions())
                addMenuTexts(*action->menu(), texts);
        }
    }
    const Catalogue words = catalogue(code);
    QStringList found;
    for (const QString &text : std::as_const(texts)) {
        // A text made of several lines is looked at line by line.
        for (const QString &line : text.split(QRegularExpression(u"[\r\n]+"_s))) {
            const QString shown = plain(line);
            // A word spelled alike in both languages, such as "OK" translated as "OK", is in both
            // sets and is not reported. A text that appears on several widgets is listed once.
            if (words.english.contains(shown) && !words.translated.contains(shown)
                && !found.contains(shown))
                found.append(shown);
        }
    }
    return found;
}

QStringList duplicateAccessKeys(const QMenuBar &bar)
{
    QStringList found;
    const auto check = [&found](const QString &menuName, const QList<QAction *> &actions) {
        // A new table for each call: the same key may serve in two different menus, only not twice
        // in one.
        QHash<QChar, QString> used;
        for (const QAction *action : actions) {
            // Hidden actions may share a key with a visible one.
            if (action->isSeparator() || !action->isVisible())
                continue;
            // With the doubled ampersands gone, the first one left marks the access key: "A && &B"
            // gives B.
            const QString text = QString(action->text()).replace(u"&&"_s, QString());
            const qsizetype at = text.indexOf(u'&');
            if (at < 0 || at + 1 >= text.size())
                continue;
            // Access keys ignore case, so "&Save" and "&search" clash on s.
            const QChar key = text[at + 1].toLower();
            // The first action keeps the key, and each later one is reported against it: three
            // actions on one key give two entries.
            if (used.contains(key))
                found.append(u"%1: key %2 for %3 and %4"_s.arg(menuName, key, used[key],
                                                                action->text()));
            else
                used.insert(key, action->text());
        }
    };
    check(u"menu bar"_s, bar.actions());
    // Submenus below the bar are found as well, and each is checked as a menu of its own.
    for (const QMenu *menu : bar.findChildren<QMenu *>()) {
        // The bar's own overflow popup has no title and repeats the bar.
        if (!menu->title().isEmpty())
            check(menu->title(), menu->actions());
    }
    return found;
}

} // namespace InterfaceTexts
