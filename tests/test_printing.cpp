// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textarea.h"
#include "presentation/printing.h"
#include "presentation/windowprintdialog.h"
#include "scripteddialogs.h"
#include "settings/editorsettings.h"
#include "settings/readingaids.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Qt::StringLiterals;

// Drives the Print command end to end into a PDF and judges the paper by what poppler's tools read
// back from it, and tests the print font window on its own too. A bench holds the text, settings
// and scripted dialogs, answers the modal font window from a timer, and lets the command run to
// its end. The PDF is then turned into pages of words with their boxes, in points, from which the
// helpers judge order, place, size and spacing. The page capacity measured in initTestCase is
// shared state: tests that need full pages build their text from it, so it has to be measured
// first.
Q_DECLARE_METATYPE(ReadingAids::Spacing)

namespace {

// A word as poppler finds it on paper. Its box is as tall as the font's
// ascent and descent at the font's size.
struct Word
{
    QString text;
    QRectF box;
};

struct Page
{
    QSizeF paper;
    QList<Word> words;
};

// Waits without a time limit. A tool that can't start or exits with an error gives the same empty
// bytes as one with nothing to say, so callers can't tell these apart.
QByteArray runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(-1) || tool.exitCode() != 0)
        return {};
    return tool.readAllStandardOutput();
}

// The pages of a printed PDF, none when nothing was printed.
QList<Page> readPdf(const QString &path)
{
    QList<Page> pages;
    // No file gives no pages, while a printed blank page gives one Page without words. Tests rely
    // on this difference to tell a cancelled print from an empty text.
    if (!QFile::exists(path))
        return pages;
    // With -bbox, pdftotext writes XHTML with page and word elements that carry their measures as
    // attributes; the dash sends it to standard output. Empty output is an XML error to the
    // reader, which ends the loop with no pages.
    QXmlStreamReader xml(runTool(u"pdftotext"_s, {u"-bbox"_s, path, u"-"_s}));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        auto number = [&a](const char *name) {
            return a.value(QLatin1StringView(name)).toDouble();
        };
        if (xml.name() == u"page") {
            // Words are nested in their page's element, so the page appended last is the one that
            // owns the words that follow.
            pages.append({QSizeF(number("width"), number("height")), {}});
        } else if (xml.name() == u"word" && !pages.isEmpty()) {
            const QRectF box(QPointF(number("xMin"), number("yMin")),
                             QPointF(number("xMax"), number("yMax")));
            pages.last().words.append({xml.readElementText(), box});
        }
    }
    return pages;
}

// Joins the words of all pages in reading order. Compared with a numbered story, the list shows a
// lost, repeated or moved word at once.
QStringList wordsOf(const QList<Page> &pages)
{
    QStringList words;
    for (const Page &page : pages)
        for (const Word &word : page.words)
            words.append(word.text);
    return words;
}

// What is out of place on paper: a blank page, or a word outside its page's
// block, which is the paper less an inch across and down, starting where the
// page's first word stands. Empty when all is in place.
QString misplaced(const QList<Page> &pages)
{
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const Page &page = pages.at(i);
        // Has to come before the block is built, since first() may not be called on an empty list.
        if (page.words.isEmpty())
            return u"page %1 is blank"_s.arg(i + 1);
        // PDF measures are in points, 72 to the inch: paper of 595 by 842 leaves a block of 523 by
        // 770. Taking the corner from the first word spares the check from knowing the margins.
        // The test below allows one point of slack on each side for rounding and glyph overhang.
        const QRectF block(page.words.first().box.topLeft(), page.paper - QSizeF(72, 72));
        for (const Word &word : page.words)
            if (!block.adjusted(-1, -1, 1, 1).contains(word.box))
                return u"%1 on page %2 is outside the block"_s.arg(word.text).arg(i + 1);
    }
    return {};
}

// How high the words of a page are, in ems of the point size: the middle
// of their heights, over the size.
double boxHeightPerPoint(const Page &page, int pointSize)
{
    QList<double> heights;
    for (const Word &word : page.words)
        heights.append(word.box.height());
    // A page without words gives 0, which is outside the range notPrintedAt accepts, so it is
    // reported and not passed over.
    if (heights.isEmpty())
        return 0;
    // Only the middle element needs to be in its sorted place. With an even count it is the upper
    // of the two middle ones: of 20 heights, the 11th smallest.
    std::nth_element(heights.begin(), heights.begin() + heights.size() / 2, heights.end());
    return heights.at(heights.size() / 2) / pointSize;
}

// Empty when the page was printed at the point size. Common fonts are
// between 1.0 and 1.45 em from ascent to descent: a size off by a quarter
// (pixels taken for points) or more falls outside.
QString notPrintedAt(const Page &page, int pointSize)
{
    // For a font 1.17 em high, words at 12 points are about 14 points high and give 1.17. Printed
    // at 16 points instead they are 18.7 high, which over 12 gives 1.56 and is refused.
    const double perPoint = boxHeightPerPoint(page, pointSize);
    if (perPoint >= 1.0 && perPoint <= 1.45)
        return {};
    return u"words are %1 em high at %2 points"_s.arg(perPoint).arg(pointSize);
}

// Numbered words, `perLine` to a line, `lines` lines.
QStringList story(int lines, int perLine = 1)
{
    // The numbers run on across lines: story(2, 3) gives "w00001 w00002 w00003" and "w00004 w00005
    // w00006". Padding keeps words six characters long up to 99999, which the spacing test counts
    // on. No lines give an empty list.
    QStringList result;
    for (int line = 0; line < lines; ++line) {
        QStringList words;
        for (int w = 0; w < perLine; ++w)
            words.append(u"w%1"_s.arg(line * perLine + w + 1, 5, 10, QChar(u'0')));
        result.append(words.join(u' '));
    }
    return result;
}

// A main window's worth of parts around the Print command, with the print
// font window answered through its controls while it is modal.
struct PrintBench
{
    PrintBench() { dialogs.printToPdf = dir.filePath(u"printed.pdf"_s); }

    // The memo's lines are parted by carriage returns, as printMemo checks when it reads the text
    // back.
    void setStory(const QStringList &lines) { memo->setText(lines.join(u'\r')); }

    // Presses `keys` on the slider of the print font window, then Enter;
    // without OK the window is closed the way the system would.
    void PrintMemo(const QList<int> &keys = {}, bool ok = true)
    {
        // Marks the window already answered, so that a later tick doesn't press the keys again. It
        // turns null when the window is destroyed, so a new window at the same address would still
        // be answered.
        QPointer<WindowPrintDialog> answered;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
            auto *w = qobject_cast<WindowPrintDialog *>(QApplication::activeModalWidget());
            if (!w || w == answered)
                return;
            answered = w;
            // The offered values are noted before any key is pressed; afterwards they would show
            // the choice instead.
            offered.append(w->SliderFontSize->value());
            offeredCaptions.append(w->LabelFontSize->text());
            pageSetupsBeforeWindow.append(dialogs.pageSetupsShown);
            for (int key : keys)
                QTest::keyClick(w->SliderFontSize, Qt::Key(key));
            // The window refuses close(), so leaving without OK has to go through done().
            if (ok)
                QTest::keyClick(w, Qt::Key_Return);
            else
                w->done(QDialog::Rejected);
        });
        // The timer must be running before the command starts, because PrintMemo doesn't return
        // while the window is modal. The window's own event loop then delivers the ticks.
        answer.start(0);
        printing.PrintMemo();
    }

    QList<Page> printed() const { return readPdf(dialogs.printToPdf); }

    // The order of these members matters. The settings need the directory's path and the printing
    // needs all the parts above it; destroyed in reverse, the printing goes first and the
    // directory last.
    QTemporaryDir dir;
    QWidget window;
    // Owned by the window as its child, so it is not deleted here.
    TextArea *memo = new TextArea(&window);
    EditorSettings settings{dir.path()};
    ScriptedDialogs dialogs;
    Printing printing{{window, *memo, settings, dialogs}};

    // This list and the two after it gain one entry per window answered, in order, over all the
    // bench's PrintMemo calls.
    QList<int> offered;
    QStringList offeredCaptions;
    QList<int> pageSetupsBeforeWindow;
};

} // namespace

// Qt Test runs initTestCase first and then the private slots in the order declared, calling a test
// once for each row of its _data function.
class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sizeWindowChoosesWithTheSlider_data();
    void sizeWindowChoosesWithTheSlider();
    void sizeWindowHasNoWayOutButOK();

    void pagesFollowTheText_data();
    void pagesFollowTheText();
    void longParagraphsWrapInsideTheBlock();
    void printsAtTheChosenSize_data();
    void printsAtTheChosenSize();
    void fontReachesThePaper_data();
    void fontReachesThePaper();

    void printedSpacingIsTheScreens_data();
    void printedSpacingIsTheScreens();
    void sizeWindowOffers12EveryTime();
    void printMemo_data();
    void printMemo();

private:
    // Lines of one word that fill a page at the offered size.
    int m_linesPerPage = 0;
};

void TestPrinting::initTestCase()
{
    // Checked up front because runTool gives empty output for a missing tool, which would look
    // like a print that never happened.
    for (const QString &tool : {u"pdftotext"_s, u"pdffonts"_s})
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 "poppler-utils is missing: run scripts/setup");

    PrintBench bench;
    // Enough lines for at least three pages, so the first page is surely full. With one word to a
    // line, its word count is its line count.
    bench.setStory(story(400));
    bench.dialogs.pageSetupAnswers = {true};
    bench.dialogs.printAnswers = {true};
    bench.PrintMemo();
    const QList<Page> pages = bench.printed();
    QVERIFY(pages.size() >= 3);
    m_linesPerPage = int(pages.first().words.size());
    QVERIFY(m_linesPerPage > 10);
}

void TestPrinting::sizeWindowChoosesWithTheSlider_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("size");

    QTest::newRow("as offered") << QList<int>{} << 12;
    QTest::newRow("one step") << QList<int>{Qt::Key_Right} << 13;
    // A page step is 20 points, from 12 to 32, and an arrow key moves by one.
    QTest::newRow("one page step") << QList<int>{Qt::Key_PageUp} << 32;
    QTest::newRow("smallest") << QList<int>{Qt::Key_Home} << 10;
    QTest::newRow("largest") << QList<int>{Qt::Key_End} << 128;
}

void TestPrinting::sizeWindowChoosesWithTheSlider()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, size);

    int PrintFontSize = 0;
    WindowPrintDialog w(PrintFontSize);
    w.show();
    QCOMPARE(w.LabelFontSize->text(), u"12"_s);
    for (int key : keys)
        QTest::keyClick(w.SliderFontSize, Qt::Key(key));
    QCOMPARE(w.LabelFontSize->text(), QString::number(size));
    // Moving the slider changes only the caption. The caller's variable keeps its value until OK
    // is pressed.
    QCOMPARE(PrintFontSize, 0);

    QTest::mouseClick(w.PushButtonOK, Qt::LeftButton);
    QCOMPARE(PrintFontSize, size);
    QVERIFY(!w.isVisible());
    QCOMPARE(w.result(), int(QDialog::Accepted));
}

void TestPrinting::sizeWindowHasNoWayOutButOK()
{
    int PrintFontSize = 0;
    WindowPrintDialog w(PrintFontSize);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QCOMPARE(w.windowTitle(), u"New File Dialog"_s);
    // Equal minimum and maximum sizes mean the window can't be resized.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    for (Qt::WindowType hint :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        QVERIFY(!w.windowFlags().testFlag(hint));

    // Escape rejects a plain QDialog, and close() returns true when a window gives way. Here both
    // must leave the window up and the size unwritten.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(PrintFontSize, 0);

    // The keypad's Enter is a different key from Return, which the bench presses; both have to
    // accept.
    QTest::keyClick(&w, Qt::Key_Enter);
    QVERIFY(!w.isVisible());
    QCOMPARE(PrintFontSize, 12);
}

void TestPrinting::pagesFollowTheText_data()
{
    QTest::addColumn<double>("fullPages");
    QTest::addColumn<int>("moreLines");
    QTest::addColumn<int>("pages");

    QTest::newRow("empty text prints one blank page") << 0.0 << 0 << 1;
    QTest::newRow("one line") << 0.0 << 1 << 1;
    QTest::newRow("two and a half pages") << 2.5 << 0 << 3;
    // An exact multiple of the page's capacity is where a page break after the last line would add
    // a blank sheet.
    QTest::newRow("three full pages, no blank fourth") << 3.0 << 0 << 3;
    QTest::newRow("one line past three pages") << 3.0 << 1 << 4;
}

void TestPrinting::pagesFollowTheText()
{
    QFETCH(double, fullPages);
    QFETCH(int, moreLines);
    QFETCH(int, pages);

    PrintBench bench;
    // With 45 lines to a page, 2.5 pages are 112 lines, the fraction dropped, which still reach a
    // third page. No pages and no more lines give an empty text.
    const QStringList text = story(int(fullPages * m_linesPerPage) + moreLines);
    bench.setStory(text);
    bench.dialogs.pageSetupAnswers = {true};
    bench.dialogs.printAnswers = {true};
    bench.PrintMemo();

    const QList<Page> printed = bench.printed();
    QCOMPARE(printed.size(), pages);
    QCOMPARE(wordsOf(printed), text);
    // An empty text's one page is blank on purpose.
    if (!text.isEmpty())
        QVERIFY2(misplaced(printed).isEmpty(), qPrintable(misplaced(printed)));
}

void TestPrinting::longParagraphsWrapInsideTheBlock()
{
    PrintBench bench;
    // Three paragraphs of 400 words each, far too long for one line, so the line breaks on paper
    // come from wrapping.
    const QStringList paragraphs = story(3, 400);
    bench.setStory(paragraphs);
    bench.dialogs.pageSetupAnswers = {true};
    bench.dialogs.printAnswers = {true};
    bench.PrintMemo();

    const QList<Page> printed = bench.printed();
    // Without a page break in the print, the next check could not catch a line cut in two.
    QVERIFY(printed.size() > 1);
    // A line cut at a page's end would show its words on both pages.
    QCOMPARE(wordsOf(printed), paragraphs.join(u' ').split(u' '));
    QVERIFY2(misplaced(printed).isEmpty(), qPrintable(misplaced(printed)));
}

void TestPrinting::printsAtTheChosenSize_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("printed");
    QTest::addColumn<int>("PrintFontSize");

    QTest::newRow("as offered") << QList<int>{} << true << 12 << 12;
    QTest::newRow("one page step") << QList<int>{Qt::Key_PageUp} << true << 32 << 32;
    QTest::newRow("largest") << QList<int>{Qt::Key_End} << true << 128 << 128;
    // Closing the window drops the slider's 128 and leaves the setting at 0, yet printing goes on,
    // at 12 points. That is why the printed size and the stored size are separate columns.
    QTest::newRow("window closed without OK") << QList<int>{Qt::Key_End} << false << 12 << 0;
}

void TestPrinting::printsAtTheChosenSize()
{
    QFETCH(QList<int>, keys);
    QFETCH(bool, ok);
    QFETCH(int, printed);
    QFETCH(int, PrintFontSize);

    PrintBench bench;
    // Exactly one full page at 12 points, so the page count alone shows whether the text grew.
    const QStringList text = story(m_linesPerPage);
    bench.setStory(text);
    bench.dialogs.pageSetupAnswers = {true};
    bench.dialogs.printAnswers = {true};
    bench.PrintMemo(keys, ok);
    QCOMPARE(bench.settings.PrintFontSize(), PrintFontSize);

    const QList<Page> pages = bench.printed();
    QVERIFY(!pages.isEmpty());
    const QString wrongSize = notPrintedAt(pages.first(), printed);
    QVERIFY2(wrongSize.isEmpty(), qPrintable(wrongSize));
    // A page's worth of lines at 12 points needs more pages at any larger size.
    QCOMPARE(pages.size() > 1, printed > 12);
    QCOMPARE(wordsOf(pages), text);
}

void TestPrinting::fontReachesThePaper_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("fontName");

    QTest::newRow("regular sans") << u"DejaVu Sans"_s << false << u"DejaVuSans"_s;
    QTest::newRow("bold serif") << u"DejaVu Serif"_s << true << u"DejaVuSerif-Bold"_s;
}

void TestPrinting::fontReachesThePaper()
{
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, fontName);

    PrintBench bench;
    QFont font = bench.memo->font();
    font.setFamily(family);
    bench.memo->setFont(font);
    bench.memo->setBold(bold);
    bench.setStory(story(5));
    bench.dialogs.pageSetupAnswers = {true};
    bench.dialogs.printAnswers = {true};
    bench.PrintMemo();

    const QString fonts = QString::fromUtf8(runTool(u"pdffonts"_s, {bench.dialogs.printToPdf}));
    // A search within the output, since pdffonts lists embedded subsets with a prefix before the
    // name.
    QVERIFY2(fonts.contains(fontName), qPrintable(fonts));
    // Needed beside the name check: "DejaVuSans" is also found within "DejaVuSans-Bold", so a
    // regular font printed bold would pass the line above.
    QCOMPARE(fonts.contains(u"Bold"), bold);
}

void TestPrinting::printedSpacingIsTheScreens_data()
{
    QTest::addColumn<ReadingAids::Spacing>("spacing");
    QTest::newRow("wide") << ReadingAids::Spacing::Wide;
    QTest::newRow("extra wide") << ReadingAids::Spacing::ExtraWide;
}

void TestPrinting::printedSpacingIsTheScreens()
{
    QFETCH(ReadingAids::Spacing, spacing);
    const ReadingAids::Steps steps = ReadingAids::steps(spacing);
    // The same story at 12 points, set normally and spaced.
    const auto printedAs = [](ReadingAids::Spacing chosen) {
        PrintBench bench;
        bench.memo->setSpacing(chosen);
        // Four lines of two words: words 0 and 1 stand on the first line, 2 and 3 on the second, 4
        // and 5 on the third. The measures below pick words by these places.
        bench.setStory(story(4, 2));
        bench.dialogs.pageSetupAnswers = {true};
        bench.dialogs.printAnswers = {true};
        bench.PrintMemo();
        const QList<Page> pages = bench.printed();
        return pages.isEmpty() ? QList<Word>{} : pages.first().words;
    };
    const QList<Word> normal = printedAs(ReadingAids::Spacing::Normal);
    const QList<Word> spaced = printedAs(spacing);
    // Both counts are checked before the lambdas index into the lists; a failed comparison leaves
    // the test.
    QCOMPARE(spaced.size(), 8);
    QCOMPARE(normal.size(), 8);
    const auto pitch = [](const QList<Word> &words) {
        return words[2].box.top() - words[0].box.top();
    };
    const auto gap = [](const QList<Word> &words) {
        return words[1].box.left() - words[0].box.right();
    };
    const auto width = [](const QList<Word> &words) { return words[0].box.width(); };
    // Lines the line height apart; words wider by the letters' share; the
    // blank between them wider by its letter's share and the words' room,
    // in points at the print size.
    QVERIFY2(std::abs(pitch(spaced) / pitch(normal) - steps.lineHeight) < 0.05,
             qPrintable(u"pitch %1 against %2"_s.arg(pitch(spaced)).arg(pitch(normal))));
    // The step from the second line to the third must equal that from the first to the second, so
    // the spacing holds beyond the first pair.
    QVERIFY(std::abs((spaced[4].box.top() - spaced[2].box.top()) - pitch(spaced)) < 0.1);
    // A word's box ends at its last letter's ink, before that letter's
    // extra room: five of the six letters' extra lie inside it.
    const double extra = steps.letterPercent / 100.0 - 1;
    // If letterPercent were 112, extra would be 0.12 and the word 1 + 0.12 * 5 / 6 = 1.10 times as
    // wide.
    QVERIFY(std::abs(width(spaced) / width(normal) - (1 + extra * 5 / 6)) < 0.02);
    // The last term is the room after the word's last letter, which its box leaves out and the gap
    // therefore takes in. With a normal gap of 4, a word 36 wide, extra 0.12 and wordEms 0.16, the
    // blank is 4.48 + 1.92 + 0.72 = 7.12 points.
    const double blank = gap(normal) * (1 + extra) + steps.wordEms * 12 + width(normal) / 6 * extra;
    qInfo("pitch %.2f/%.2f pt, first word %.2f/%.2f pt, blank %.2f/%.2f pt (spaced/normal)",
          pitch(spaced), pitch(normal), width(spaced), width(normal), gap(spaced), gap(normal));
    QVERIFY2(std::abs(gap(spaced) - blank) < 0.1 * blank,
             qPrintable(u"blank %1 against %2"_s.arg(gap(spaced)).arg(blank)));
}

void TestPrinting::sizeWindowOffers12EveryTime()
{
    PrintBench bench;
    bench.setStory(story(3));
    // The first choice must be stored as 32 and differ from 12, or the second window's 12 would
    // not show that the stored size is left out of the offer.
    bench.PrintMemo({Qt::Key_PageUp});
    QCOMPARE(bench.settings.PrintFontSize(), 32);
    bench.PrintMemo();
    QCOMPARE(bench.settings.PrintFontSize(), 12);

    QCOMPARE(bench.offered, (QList<int>{12, 12}));
    QCOMPARE(bench.offeredCaptions, (QStringList{u"12"_s, u"12"_s}));
    // The size is asked for before the page setup each time.
    QCOMPARE(bench.pageSetupsBeforeWindow, (QList<int>{0, 1}));
}

void TestPrinting::printMemo_data()
{
    QTest::addColumn<bool>("pageSetup");
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("printDialogsShown");
    QTest::addColumn<bool>("printed");

    QTest::newRow("printed") << true << true << 1 << true;
    // The print dialog would be accepted if it came up, so its count of 0 shows that cancelling
    // the page setup ends the command there.
    QTest::newRow("page setup cancelled") << false << true << 0 << false;
    QTest::newRow("print dialog cancelled") << true << false << 1 << false;
}

void TestPrinting::printMemo()
{
    QFETCH(bool, pageSetup);
    QFETCH(bool, print);
    QFETCH(int, printDialogsShown);
    QFETCH(bool, printed);

    PrintBench bench;
    const QStringList text = story(20);
    bench.setStory(text);
    // Far from the 10 points chosen below, so a print that took the screen's size would fail the
    // size check, and a memo left at the print size would fail the one at the end.
    bench.memo->setTextSize(40);
    bench.dialogs.pageSetupAnswers = {pageSetup};
    bench.dialogs.printAnswers = {print};
    // Set up after the text and its size, so that only changes made while printing are counted.
    QSignalSpy changes(bench.memo, &TextArea::TextChange);
    bench.PrintMemo({Qt::Key_Home});

    // The size is stored as soon as its window is accepted, even in the rows where a later dialog
    // is cancelled.
    QCOMPARE(bench.settings.PrintFontSize(), 10);
    QCOMPARE(bench.dialogs.pageSetupsShown, 1);
    QCOMPARE(bench.dialogs.printDialogsShown, printDialogsShown);
    const QList<Page> pages = bench.printed();
    QCOMPARE(!pages.isEmpty(), printed);
    if (printed) {
        const QString wrongSize = notPrintedAt(pages.first(), 10);
        QVERIFY2(wrongSize.isEmpty(), qPrintable(wrongSize));
        QCOMPARE(wordsOf(pages), text);
    }
    // Printed or cancelled, the command must leave the memo's size and text as they were, without
    // even a passing change signal.
    QCOMPARE(bench.memo->TextSize(), 40);
    QCOMPARE(bench.memo->Text(), text.join(u'\r'));
    QCOMPARE(changes.count(), 0);
}

// Makes the QApplication that the widgets and modal windows in these tests need.
QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
