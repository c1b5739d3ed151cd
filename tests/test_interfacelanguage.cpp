// SPDX-License-Identifier: GPL-3.0-or-later
// The program in the child's language: which language the desktop asks for,
// the choice of the interface language, a new user's first start, the voice
// that follows the spelling language, and the translations themselves.
#include "interfacetexts.h"
#include "presentation/interfacelanguage.h"
#include "settings/switches.h"
#include "settings/editorsettings.h"
#include "windowharness.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Desktop clears all four of these at both ends, so that a value from the machine running the
// tests cannot decide a result.
const char *const LocaleVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// The desktop's locale for as long as it lives, then the tests' own.
struct Desktop
{
    // LC_ALL and LC_MESSAGES stay unset here. A test that needs them sets them after constructing
    // this, because the loop below would clear them again.
    explicit Desktop(const QByteArray &lang, const QByteArray &language = {})
    {
        // Cleared before LANG is set: an inherited LC_ALL or LANGUAGE would otherwise outrank the
        // value under test.
        for (const char *name : LocaleVariables)
            qunsetenv(name);
        qputenv("LANG", lang);
        // An empty value leaves LANGUAGE unset, which is not the same as setting it to an empty
        // string.
        if (!language.isEmpty())
            qputenv("LANGUAGE", language);
    }
    ~Desktop()
    {
        // The earlier values are not restored, and whatever a test set in between goes too. Two of
        // these must therefore not overlap: the end of one would undo the locale that the other
        // still needs.
        for (const char *name : LocaleVariables)
            qunsetenv(name);
        qputenv("LANG", "C.UTF-8");
    }
};

std::unique_ptr<WindowHarness> harness()
{
    // Each call gives a harness with its own settings, so opening its window is a first start
    // unless the test writes a Merrivox.prf beforehand. It is held by pointer, and a test can end
    // it by leaving a block.
    return std::make_unique<WindowHarness>(
        RecordingSpeechEngine::Setup{1, true, WindowHarness::threeVoices(), true},
        InterfaceTexts::translationsFolder());
}

QStringList prefsLines(const WindowHarness &h)
{
    // A file that cannot be opened gives an empty list. Then value(n) yields an empty string, but
    // an index such as lines[7] needs a check of the size first.
    QFile file(h.prefsDir.filePath(u"Merrivox.prf"_s));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The newline that ends the last line leaves an empty item after it: a file of nine lines
    // gives ten items.
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

QVariant iniValue(const WindowHarness &h, const QString &key)
{
    // A key that is missing gives an invalid QVariant, whose toString() is empty.
    return QSettings(h.prefsDir.filePath(u"Merrivox.ini"_s), QSettings::IniFormat).value(key);
}

QString voiceShown(const WindowHarness &h)
{
    // With no row current the result is an empty string, so a comparison fails cleanly instead of
    // reading through a null pointer.
    return h.window.ListboxVoices->currentItem() ? h.window.ListboxVoices->currentItem()->text()
                                                 : QString();
}

void choose(WindowHarness &h, QStringView item)
{
    QAction *action = h.window.menuItem(item);
    // A failed check returns from choose() alone. The test is marked as failed but goes on with
    // its next line; the return is what keeps a null action from being triggered.
    QVERIFY2(action, qPrintable(item.toString()));
    action->trigger();
}

} // namespace

class TestInterfaceLanguage : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each test function, and after each row of one with data, even when it
    // failed. No test therefore starts in a language that the one before it installed.
    void cleanup() { InterfaceLanguage::install(InterfaceLanguage::usEnglish(), {}); }

    void theDesktopsLanguage_data();
    void theDesktopsLanguage();
    void theVoiceForASpellingLanguage_data();
    void theVoiceForASpellingLanguage();
    void aNewUserStartsInTheDesktopsLanguage_data();
    void aNewUserStartsInTheDesktopsLanguage();
    void anExistingUserKeepsTheirSettings();
    void theVoiceFollowsTheSpellingLanguageUntilChosenByHand();
    void theInterfaceLanguageIsChosenAndToldInIt();
    void preferencesReadTheSameInAnyLanguage();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
};

void TestInterfaceLanguage::theDesktopsLanguage_data()
{
    // An empty variable in a row means that it is unset, and an empty expected code means that
    // desktop() finds no language.
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("lcAll");
    QTest::addColumn<QByteArray>("lcMessages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("expected");

    QTest::newRow("French") << QByteArray() << QByteArray() << QByteArray()
                            << QByteArray("fr_FR.UTF-8") << u"fr"_s;
    // The country, the character set and the modifier all drop away: de_CH.UTF-8@euro comes down
    // to de.
    QTest::newRow("Swiss German") << QByteArray() << QByteArray() << QByteArray()
                                  << QByteArray("de_CH.UTF-8@euro") << u"de"_s;
    // English is the language with two codes here, so its country does count: GB and AU give
    // en_GB, while CA gives en_US.
    QTest::newRow("British") << QByteArray() << QByteArray() << QByteArray()
                             << QByteArray("en_GB.UTF-8") << u"en_GB"_s;
    QTest::newRow("Australian spells the British way")
        << QByteArray() << QByteArray() << QByteArray() << QByteArray("en_AU.UTF-8") << u"en_GB"_s;
    QTest::newRow("Canadian English is US") << QByteArray() << QByteArray() << QByteArray()
                                            << QByteArray("en_CA.UTF-8") << u"en_US"_s;
    // C and POSIX are an answer, US English. The two rows after them differ: a language the
    // program lacks, or nothing set, gives no language at all.
    QTest::newRow("C") << QByteArray() << QByteArray() << QByteArray() << QByteArray("C")
                       << u"en_US"_s;
    QTest::newRow("POSIX") << QByteArray() << QByteArray() << QByteArray() << QByteArray("POSIX")
                           << u"en_US"_s;
    QTest::newRow("not one of ours") << QByteArray() << QByteArray() << QByteArray()
                                     << QByteArray("pt_BR.UTF-8") << QString();
    QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray()
                                 << QString();
    // LANGUAGE is a list parted by colons and comes before LANG. Icelandic stands first in it and
    // wins, although LANG asks for German.
    QTest::newRow("LANGUAGE first") << QByteArray("is:de") << QByteArray() << QByteArray()
                                    << QByteArray("de_DE.UTF-8") << u"is"_s;
    // An entry the program does not know is passed over, not taken as the end of the search: pt is
    // skipped and it is found, before LANG's French is looked at.
    QTest::newRow("LANGUAGE's first known") << QByteArray("pt:it") << QByteArray() << QByteArray()
                                            << QByteArray("fr_FR.UTF-8") << u"it"_s;
    // As in gettext, the C locale switches LANGUAGE off, so its French has no effect here.
    QTest::newRow("LANGUAGE not under C") << QByteArray("fr") << QByteArray() << QByteArray()
                                          << QByteArray("C.UTF-8") << u"en_US"_s;
    QTest::newRow("LC_ALL over LANG") << QByteArray() << QByteArray("es_ES.UTF-8") << QByteArray()
                                      << QByteArray("fr_FR.UTF-8") << u"es"_s;
    QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray()
                                           << QByteArray("it_IT.UTF-8")
                                           << QByteArray("fr_FR.UTF-8") << u"it"_s;
}

void TestInterfaceLanguage::theDesktopsLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, lcAll);
    QFETCH(QByteArray, lcMessages);
    QFETCH(QByteArray, lang);
    QFETCH(QString, expected);
    const Desktop desktop(lang, language);
    // Desktop has set LANG to an empty string by now. The row "nothing set" is about a variable
    // that does not exist, so it is taken away again.
    if (lang.isEmpty())
        qunsetenv("LANG");
    if (!lcAll.isEmpty())
        qputenv("LC_ALL", lcAll);
    if (!lcMessages.isEmpty())
        qputenv("LC_MESSAGES", lcMessages);
    const InterfaceLanguage::Language *found = InterfaceLanguage::desktop();
    // The null pointer for no language becomes an empty string, so that both outcomes fit one
    // comparison.
    QCOMPARE(found ? QString::fromLatin1(found->code) : QString(), expected);
}

void TestInterfaceLanguage::theVoiceForASpellingLanguage_data()
{
    // current is the row shown before the language changes, with -1 for none. An expected -1 means
    // that no voice speaks the language.
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");

    // Rows of the voice list: 0 en-gb, 1 en-us, 2 en-gb-scotland, 3 fr-be,
    // 4 fr-fr, 5 de, 6 es-419, 7 es, 8 it; no Icelandic voice.
    QTest::newRow("US from British") << u"US"_s << 0 << 1;
    QTest::newRow("British from US") << u"Br"_s << 1 << 0;
    // A voice that already speaks the language is kept, even when a plainer one stands earlier:
    // row 2 stays, though row 0 would fit too.
    QTest::newRow("British keeps Scottish") << u"Br"_s << 2 << 2;
    // The first match in the list is not enough. Belgian French stands in row 3, before the French
    // of France in row 4, and still row 4 is taken when the present voice is not French.
    QTest::newRow("French, France's first") << u"French"_s << 1 << 4;
    QTest::newRow("French keeps Belgian") << u"French"_s << 3 << 3;
    QTest::newRow("German") << u"German"_s << 0 << 5;
    QTest::newRow("Spanish, Spain's first") << u"Spanish"_s << 1 << 7;
    QTest::newRow("Spanish keeps Latin American") << u"Spanish"_s << 6 << 6;
    QTest::newRow("Italian with none shown") << u"Italian"_s << -1 << 8;
    QTest::newRow("no Icelandic voice") << u"Icelandic"_s << 0 << -1;
}

void TestInterfaceLanguage::theVoiceForASpellingLanguage()
{
    QFETCH(QString, spelling);
    QFETCH(int, current);
    QFETCH(int, expected);
    QList<SpeechVoice> voices;
    // The order here makes the row numbers used in the data, so a tag added in the middle shifts
    // every expected row after it. The tag fills all three fields of a voice.
    for (const char *tag : {"en-gb", "en-us", "en-gb-scotland", "fr-be", "fr-fr", "de", "es-419",
                            "es", "it"})
        voices.append({QString::fromLatin1(tag), QString::fromLatin1(tag), QString::fromLatin1(tag)});
    const InterfaceLanguage::Language *language = InterfaceLanguage::forSpellingCode(spelling);
    // The pointer is followed in the next line, so a spelling code that is not known must stop the
    // test here.
    QVERIFY(language);
    QCOMPARE(InterfaceLanguage::voiceRowFor(voices, current, *language), expected);
}

void TestInterfaceLanguage::aNewUserStartsInTheDesktopsLanguage_data()
{
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<QString>("spelling");
    QTest::addColumn<QString>("voice");

    QTest::newRow("French") << QByteArray("fr_FR.UTF-8") << u"French"_s << u"French (France)"_s;
    QTest::newRow("German") << QByteArray("de_DE.UTF-8") << u"German"_s << u"German"_s;
    // The harness has no British voice, so the spelling becomes British while the voice remains
    // the American one.
    QTest::newRow("British") << QByteArray("en_GB.UTF-8") << u"Br"_s << u"English (America)"_s;
    // Without a voice of the language the voice stays the first one.
    QTest::newRow("Italian") << QByteArray("it_IT.UTF-8") << u"Italian"_s
                             << u"English (America)"_s;
    QTest::newRow("US English") << QByteArray("en_US.UTF-8") << u"US"_s << u"English (America)"_s;
    QTest::newRow("C") << QByteArray("C.UTF-8") << u"US"_s << u"English (America)"_s;
}

void TestInterfaceLanguage::aNewUserStartsInTheDesktopsLanguage()
{
    QFETCH(QByteArray, lang);
    QFETCH(QString, spelling);
    QFETCH(QString, voice);
    // The locale must stand before the window opens, since a first start takes its language from
    // it.
    const Desktop desktop(lang);
    const auto h = harness();
    h->window.Open();

    QCOMPARE(h->window.settings.Language(), spelling);
    QCOMPARE(voiceShown(*h), voice);
    const QStringList lines = prefsLines(*h);
    // This also guards the indexes below: a failed comparison returns before lines[7] or lines[2]
    // can reach past the end.
    QCOMPARE(lines.size(), 10); // and the end of the last line
    QCOMPARE(lines[7], spelling);
    if (spelling == u"US") {
        // As a first start always was: the defaults, untouched.
        QCOMPARE(lines[2], u"Sam"_s);
    } else {
        // Italian has no voice here, yet its file names English (America), the voice shown. The US
        // rows show that same voice while their file still says Sam.
        QCOMPARE(lines[2], voice);
    }
    QVERIFY(h->window.voiceFollowsSpelling());
    QVERIFY(h->window.menuItem(u"MenuVoiceFollowsSpelling")->isChecked());
    // The switch is kept in Merrivox.ini, which leaves Merrivox.prf with its nine lines.
    QCOMPARE(iniValue(*h, u"Interface/VoiceFollowsSpelling"_s).toString(), u"true"_s);
    // So are words that sound alike suggested.
    QVERIFY(h->window.menuItem(u"MenuSoundAlike")->isChecked());
    QCOMPARE(iniValue(*h, u"Spelling/SoundAlike"_s).toString(), u"true"_s);
}

void TestInterfaceLanguage::anExistingUserKeepsTheirSettings()
{
    const Desktop desktop("fr_FR.UTF-8");
    const auto h = harness();
    const QByteArray written = "25\n0\nEnglish (America)\nFalse\n&hE6E6E6\n&h000000\n"
                               "&hFFFFFF\nUS\nHighlight Word\n";
    {
        // The block closes the file, so that its bytes are on disk before Open() reads them.
        QFile file(h->prefsDir.filePath(u"Merrivox.prf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    h->window.Open();
    QCOMPARE(h->window.settings.Language(), u"US"_s);
    QCOMPARE(voiceShown(*h), u"English (America)"_s);
    QVERIFY(!h->window.voiceFollowsSpelling());
    QVERIFY(!h->window.menuItem(u"MenuVoiceFollowsSpelling")->isChecked());
    QVERIFY(!h->window.settings.switches().soundAlike.value());
    QVERIFY(!h->window.menuItem(u"MenuSoundAlike")->isChecked());
    // Choosing French spelling leaves the voice as it is.
    choose(*h, u"MenuSpellingFrench");
    QCOMPARE(voiceShown(*h), u"English (America)"_s);
    // The window is French all the same, and the file reads as before.
    QCOMPARE(h->window.PushButtonReadFromStart->text(),
             InterfaceLanguage::translate(*InterfaceLanguage::forCode(u"fr"),
                                          InterfaceTexts::translationsFolder(), "WindowMain",
                                          "Read From Start"));
    // Without this the comparison above would also pass if translate() handed back the English
    // text and the window had stayed English.
    QVERIFY(h->window.PushButtonReadFromStart->text() != u"Read From Start"_s);
    QCOMPARE(prefsLines(*h).value(8), u"Highlight Word"_s);
}

void TestInterfaceLanguage::theVoiceFollowsTheSpellingLanguageUntilChosenByHand()
{
    const Desktop desktop("C.UTF-8");
    const auto h = harness();
    h->window.Open();
    QVERIFY(h->window.voiceFollowsSpelling());

    choose(*h, u"MenuSpellingFrench");
    QCOMPARE(voiceShown(*h), u"French (France)"_s);
    QCOMPARE(prefsLines(*h).value(2), u"French (France)"_s);
    // A voice chosen by hand stays while the language does.
    h->window.ListboxVoices->setCurrentRow(0);
    // An item that has nothing to do with spelling: handling it must not pull the voice back to
    // French.
    choose(*h, u"MenuHighlightWord");
    QCOMPARE(voiceShown(*h), u"English (America)"_s);
    // A voice chosen by hand lasts until the next change of spelling language, which moves the
    // voice again.
    choose(*h, u"MenuSpellingGerman");
    QCOMPARE(voiceShown(*h), u"German"_s);
    choose(*h, u"MenuSpellingUS");
    QCOMPARE(voiceShown(*h), u"English (America)"_s);

    // Unticked, the voice stays, and the choice is kept.
    choose(*h, u"MenuVoiceFollowsSpelling");
    QVERIFY(!h->window.voiceFollowsSpelling());
    QCOMPARE(iniValue(*h, u"Interface/VoiceFollowsSpelling"_s).toString(), u"false"_s);
    choose(*h, u"MenuSpellingFrench");
    QCOMPARE(voiceShown(*h), u"English (America)"_s);
    // Ticked again, the voice follows the language chosen.
    choose(*h, u"MenuVoiceFollowsSpelling");
    QCOMPARE(voiceShown(*h), u"French (France)"_s);
}

void TestInterfaceLanguage::theInterfaceLanguageIsChosenAndToldInIt()
{
    const Desktop desktop("C.UTF-8");
    // Declared outside the block because the settings must outlive the first harness.
    QTemporaryDir keep;
    {
        const auto h = harness();
        h->window.Open();
        QVERIFY(h->window.menuItem(u"MenuInterfaceSame")->isChecked());
        // Opening may have shown messages of its own, so the checks below count from here.
        const qsizetype before = h->dialogs.messages.size();

        choose(*h, u"MenuInterface_de");
        QCOMPARE(iniValue(*h, u"Interface/Language"_s).toString(), u"de"_s);
        QVERIFY(h->window.menuItem(u"MenuInterface_de")->isChecked());
        QVERIFY(!h->window.menuItem(u"MenuInterfaceSame")->isChecked());
        QCOMPARE(h->dialogs.messages.size(), before + 1);
        const QString english = u"Merrivox will be in this language the next time it starts."_s;
        QVERIFY(h->dialogs.messages.last() != english);
        // The English sentence is itself the key for looking up its translation, so it must match
        // the text in the program letter for letter.
        QCOMPARE(h->dialogs.messages.last(),
                 InterfaceLanguage::translate(*InterfaceLanguage::forCode(u"de"),
                                              InterfaceTexts::translationsFolder(), "WindowMain",
                                              qPrintable(english)));

        // Back to the computer's (US English here): said in English.
        choose(*h, u"MenuInterfaceSame");
        QCOMPARE(h->dialogs.messages.last(), english);
        QCOMPARE(iniValue(*h, u"Interface/Language"_s).toString(), QString());
        // US English chosen by name changes nothing that shows: no message.
        choose(*h, u"MenuInterface_en_US");
        // Two messages so far: one for German and one for the way back. The computer's language is
        // already US English here, so naming it adds none.
        QCOMPARE(h->dialogs.messages.size(), before + 2);

        choose(*h, u"MenuInterface_is");
        // The file is copied while the first window still lives, so the choice must have reached
        // the disk when it was made, not when the window closes.
        QVERIFY(QFile::copy(h->prefsDir.filePath(u"Merrivox.ini"_s),
                            keep.filePath(u"Merrivox.ini"_s)));
    }
    // At the next start, from the same settings folder, the window is
    // Icelandic, menus and all.
    QTemporaryDir program;
    // The program folder of the second start is a new, empty one; the link gives it the
    // translations.
    QVERIFY(QFile::link(InterfaceTexts::translationsFolder(), program.filePath(u"translations"_s)));
    // Declared before the window that uses it, and so destroyed after it.
    ScriptedDialogs dialogs;
    const auto restarted = WindowHarness::over(dialogs, keep.path(), program.path());
    WindowMain &next = *restarted;
    const InterfaceLanguage::Language &icelandic = *InterfaceLanguage::forCode(u"is");
    const auto inIcelandic = [&icelandic](const char *text) {
        return InterfaceLanguage::translate(icelandic, InterfaceTexts::translationsFolder(),
                                            "WindowMain", text);
    };
    QVERIFY(inIcelandic("Read From Start") != u"Read From Start"_s);
    QCOMPARE(next.PushButtonReadFromStart->text(), inIcelandic("Read From Start"));
    // The access key and the two spaces at the end belong to the key of the translation; without
    // them the lookup would miss.
    QCOMPARE(next.menuItem(u"MenuReadStart")->text(), inIcelandic("R&ead From Start  "));
    QVERIFY(next.menuItem(u"MenuInterface_is")->isChecked());
}

void TestInterfaceLanguage::preferencesReadTheSameInAnyLanguage()
{
    QByteArray written;
    {
        // This locale must end with the block. If it lived on beside the German one below, its end
        // would put LANG back to C.UTF-8 too early or too late.
        const Desktop desktop("fr_FR.UTF-8");
        const auto h = harness();
        h->window.Open();
        h->window.ListboxHighlightText->setCurrentRow(1);
        choose(*h, u"MenuSpellingGerman");
        h->window.SliderTalkSpeed->setValue(3);
        // Read while the window is still open: each change is expected in the file at once.
        QFile file(h->prefsDir.filePath(u"Merrivox.prf"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        written = file.readAll();
    }
    // The names in the file are data, never words of the interface.
    QVERIFY(written.endsWith("\nHighlight Word\n"));
    QVERIFY(written.contains("\nGerman\n"));

    const Desktop desktop("de_DE.UTF-8");
    const auto h = harness();
    {
        QFile file(h->prefsDir.filePath(u"Merrivox.prf"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(written);
    }
    h->window.Open();
    QCOMPARE(h->window.settings.HighlightMode(), EditorSettings::Highlight::Word);
    QCOMPARE(h->window.settings.Language(), u"German"_s);
    QCOMPARE(h->window.settings.Speed(), 3);
    // Written again under German, byte for byte the same.
    h->window.SliderTalkSpeed->setValue(4);
    // A slider set to the value it already holds signals nothing, so it goes to 4 and back to 3 to
    // make the program write the file again.
    h->window.SliderTalkSpeed->setValue(3);
    QFile file(h->prefsDir.filePath(u"Merrivox.prf"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
}

void TestInterfaceLanguage::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("code");
    for (const InterfaceLanguage::Language &language : InterfaceLanguage::all()) {
        // The texts in the source are English, so languages whose code starts with en get no row.
        if (!QByteArray(language.code).startsWith("en"))
            QTest::newRow(language.code) << QString::fromLatin1(language.code);
    }
}

void TestInterfaceLanguage::everyTextIsTranslated()
{
    QFETCH(QString, code);
    const QList<InterfaceTexts::Message> messages = InterfaceTexts::messages(code);
    // Faults are gathered and reported together, so that one run shows all that is missing in a
    // language.
    QStringList faults;
    static const QRegularExpression placeholder(u"%\\d"_s);
    for (const auto &[source, translation, unfinished] : messages) {
        if (unfinished || translation.trimmed().isEmpty())
            faults.append(u"not translated: "_s + source);
        // The marks may change places, since word order differs between languages: "%1 of %2" may
        // become "%2: %1". A mark that is gone would drop a value from the sentence.
        for (auto it = placeholder.globalMatch(source); it.hasNext();) {
            const QString mark = it.next().captured();
            if (!translation.contains(mark))
                faults.append(u"%1 lost: "_s.arg(mark) + source);
        }
        // A caption with an access key keeps one.
        if (QString(source).remove(u"&&"_s).contains(u'&')
            && !QString(translation).remove(u"&&"_s).contains(u'&'))
            faults.append(u"no access key: "_s + translation);
    }
    // Read whole, not cut short by a fault in the file.
    QVERIFY(messages.size() > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
}

QTEST_MAIN(TestInterfaceLanguage)
#include "test_interfacelanguage.moc"
