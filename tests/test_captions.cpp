// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption of every designed window is readable whole at the window's
// design size, in each of the interface's languages: no letter and no colon
// cut off. In a translated interface no English text is left, and no menu
// has one access key twice.
#include "documents/unsavedchangesdialogs.h"
#include "platform/programfont.h"
#include "platform/textarea.h"
#include "presentation/windowabout.h"
#include "presentation/windowprintdialog.h"
#include "presentation/windowsplash.h"
#include "interfacetexts.h"
#include "presentation/interfacelanguage.h"
#include "readablewhole.h"
#include "speech/windowsavingsound.h"
#include "spellcheck/magicspellerinterfacewnd.h"
#include "spellcheck/spellcheckwalk.h"
#include "spelling/dictfixture.h"
#include "spelling/magicspeller.h"
#include "windowharness.h"

#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using Make = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(Make)

class TestCaptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useProgramFont(); }
    void dialogsAreReadableWhole_data();
    void dialogsAreReadableWhole();
    void mainWindowAndColourWindowAreReadableWhole_data();
    void mainWindowAndColourWindowAreReadableWhole();
    void oneNameForOneThing_data() { mainWindowAndColourWindowAreReadableWhole_data(); }
    void oneNameForOneThing();
    void cleanup();
};

namespace {

void addLanguageColumn()
{
    QTest::addColumn<QString>("language");
}

// US English is the program's own words, British English differs only in
// its spelling: neither is checked for English left in it.
bool translated(const QString &code)
{
    return !code.startsWith(u"en");
}

QStringList faults(const QWidget &window, const QString &code)
{
    QStringList found = captionsCutShort(window);
    if (translated(code)) {
        for (const QString &text : InterfaceTexts::untranslated(window, code))
            found.append(u"untranslated: "_s + text);
    }
    return found;
}

// The main window as it starts on a desktop in that locale: it speaks the
// desktop's language.
std::unique_ptr<WindowHarness> windowIn(const QByteArray &locale)
{
    qputenv("LANG", locale);
    auto harness = std::make_unique<WindowHarness>(
        RecordingSpeechEngine::Setup{1, true, WindowHarness::threeVoices(), true},
        InterfaceTexts::translationsFolder());
    qputenv("LANG", "C.UTF-8");
    return harness;
}

} // namespace

void TestCaptions::cleanup()
{
    InterfaceLanguage::install(InterfaceLanguage::usEnglish(), {});
}

void TestCaptions::dialogsAreReadableWhole_data()
{
    addLanguageColumn();
    QTest::addColumn<Make>("make");
    static int printFontSize = 0;
    static ScriptedDialogs dialogs;
    static QTemporaryDir dictionaries;
    // A check of its own for each text: the walk keeps its place.
    struct SpellParts
    {
        MagicSpeller speller{SpellingHost{}};
        SpellCheckWalk walk{speller};
        TextArea memo;
    };
    static SpellParts misspelt;
    static SpellParts known;

    QList<std::pair<const char *, Make>> rows;
    rows.append({"About", Make([] { return std::make_unique<WindowAbout>(dialogs); })});
    rows.append({"splash", Make([] { return std::make_unique<WindowSplash>(); })});
    rows.append({"print size", Make(
        [] { return std::make_unique<WindowPrintDialog>(printFontSize); })});
    rows.append({"saving sound", Make([] { return std::make_unique<WindowSavingSound>(); })});
    rows.append({"new file", Make(
        [] { return std::make_unique<WindowNewFileDialog>(UnsavedChangesActions{}); })});
    rows.append({"open file", Make(
        [] { return std::make_unique<WindowNewOpenDialog>(UnsavedChangesActions{}); })});
    rows.append({"quit", Make(
        [] { return std::make_unique<WindowSaveCloseDialog>(UnsavedChangesActions{}); })});
    // Open on a word it does not know, so that every control shows; and
    // on a text it knows, so that the check ends and Cancel becomes Done.
    const auto spellCheck = [](SpellParts &parts, const QString &text) {
        return Make([&parts, text] {
            parts.speller.MagicSpeller_initialize(DictFixture::makeDictionary(
                dictionaries.filePath(u"Dict/test dict"_s), {u"a"_s, u"story"_s}));
            parts.memo.setText(text);
            parts.walk.queue(&parts.memo);
            auto dialog = std::make_unique<MagicSpellerInterfaceWnd>(
                parts.speller, parts.walk, dialogs,
                MagicSpellerInterfaceWnd::Hearing{[](const QString &) {},
                                                  [] {
                                                  }});
            dialog->resize(MagicSpellerInterfaceWnd::DesignSize);
            return dialog;
        });
    };
    rows.append({"spell check", spellCheck(misspelt, u"A storry"_s)});
    rows.append({"spell check complete", spellCheck(known, u"A story"_s)});
    for (const InterfaceLanguage::Language &language : InterfaceLanguage::all()) {
        for (const auto &[name, make] : std::as_const(rows))
            QTest::addRow("%s %s", language.code, name) << QString::fromLatin1(language.code) << make;
    }
}

void TestCaptions::dialogsAreReadableWhole()
{
    QFETCH(QString, language);
    QFETCH(Make, make);
    InterfaceLanguage::install(*InterfaceLanguage::forCode(language),
                               InterfaceTexts::translationsFolder());
    const std::unique_ptr<QWidget> window = make();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QStringList found = faults(*window, language);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; "_s)));
}

void TestCaptions::mainWindowAndColourWindowAreReadableWhole_data()
{
    addLanguageColumn();
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("en_US") << u"en_US"_s << QByteArray("en_US.UTF-8");
    QTest::newRow("en_GB") << u"en_GB"_s << QByteArray("en_GB.UTF-8");
    QTest::newRow("fr") << u"fr"_s << QByteArray("fr_FR.UTF-8");
    QTest::newRow("de") << u"de"_s << QByteArray("de_DE.UTF-8");
    QTest::newRow("is") << u"is"_s << QByteArray("is_IS.UTF-8");
    QTest::newRow("it") << u"it"_s << QByteArray("it_IT.UTF-8");
    QTest::newRow("es") << u"es"_s << QByteArray("es_ES.UTF-8");
}

void TestCaptions::mainWindowAndColourWindowAreReadableWhole()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, locale);
    const auto harness = windowIn(locale);
    WindowHarness &h = *harness;
    h.window.Open();
    h.window.showNormal();
    h.window.setContentSize(WindowMain::DesignSize);
    QTRY_COMPARE(h.window.content()->size(), WindowMain::DesignSize);
    QStringList cut = faults(h.window, language);
    if (language != u"en_US")
        cut += InterfaceTexts::duplicateAccessKeys(*h.window.Menu);
    // The Undo button and item change their words with the history.
    QTest::keyClick(h.window.EditFieldMemo, Qt::Key_A);
    h.window.Event_EnableMenuItems();
    cut += faults(h.window, language);
    h.window.MenuUndo_Action();
    h.window.Event_EnableMenuItems();
    QVERIFY(!h.window.PushButtonUndo->isEnabled());
    cut += faults(h.window, language);
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));

    // The colour window, while the C button shows it.
    bool checked = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &poll, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || checked)
            return;
        checked = true;
        cut = faults(*dialog, language);
        dialog->done(QDialog::Rejected);
    });
    poll.start(0);
    QTest::mouseClick(h.window.PushButtonColor, Qt::LeftButton);
    poll.stop();
    QVERIFY(checked);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; "_s)));
}

void TestCaptions::oneNameForOneThing()
{
    // A button and the menu item that do the same say the same; the one-letter
    // boxes differ from each other.
    QFETCH(QByteArray, locale);
    const auto harness = windowIn(locale);
    WindowHarness &h = *harness;
    QCOMPARE(h.window.PushButtonSaveSoundfile->text(),
             h.window.menuItem(u"MenuSaveToSound")->text().remove(u'&'));
    QVERIFY(h.window.CheckBoxBold->text() != h.window.PushButtonColor->text());
}

QTEST_MAIN(TestCaptions)
#include "test_captions.moc"
