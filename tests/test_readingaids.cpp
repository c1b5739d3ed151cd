// SPDX-License-Identifier: GPL-3.0-or-later
// Reading aids: letters, words and lines set wider, and a line focus that
// dims all but the lines being written or read.
#include "documents/document.h"
#include "platform/programfont.h"
#include "platform/textarea.h"
#include "settings/readingaids.h"
#include "speech/readaloud.h"
#include "windowharness.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QWheelEvent>
#include <QMimeData>
#include <QSettings>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;
using ReadingAids::Spacing;

// Tests letter, word and line spacing and the line-focus veil by measuring caret rectangles and by
// reading pixels from pictures of the text area. The small functions turn text offsets into places
// in the viewport and pictures into ink darkness or boxes, and the tests compare those numbers
// before and after a change. Some tests work on a bare text area, while others drive the whole
// window through its menu, its reader or its settings files. Pixel tests hide the caret first, and
// tests that need focus wait for the window to become active before they measure.
Q_DECLARE_METATYPE(ReadingAids::Spacing)

namespace {

// The top of each line's text (the caret's top at the line's start), in the
// viewport.
int lineTop(const TextArea &memo, int block)
{
    // Counts blocks, not wrapped lines, so it gives a line's top only while each line of the text
    // fits the width. The result moves when the view scrolls.
    QTextCursor cursor(memo.document()->findBlockByNumber(block));
    return memo.cursorRect(cursor).top();
}

QRect caretAt(const TextArea &memo, int offset)
{
    // The offset is a position in the whole document, with one position for each line break.
    QTextCursor cursor(memo.document());
    cursor.setPosition(offset);
    return memo.cursorRect(cursor);
}

QImage shot(TextArea &memo)
{
    // Repaints at once, so the picture holds the latest selection and veil. The 32-bit format is
    // what lets darkest() read a scan line as an array of QRgb.
    memo.viewport()->repaint();
    return memo.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The darkest grey in a band of rows: the ink of the text there.
int darkest(const QImage &image, int top, int bottom)
{
    // Starts at white, so a band with no rows inside the picture gives 255 and would pass for a
    // dimmed line.
    int least = 255;
    // Clamps to the picture, so a line cut by the view's edge is judged by the rows that show.
    for (int y = std::max(0, top); y <= std::min(image.height() - 1, bottom); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            least = std::min(least, qGray(row[x]));
    }
    return least;
}

// The box of the pixels that differ between two pictures.
QRect difference(const QImage &a, const QImage &b)
{
    // A null rectangle united with a pixel becomes that pixel, so two equal pictures give an empty
    // box. The loops run over the size of the first picture, so both must be the same size.
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The box of the ink (anything darker than the background) in a rectangle.
QRect ink(const QImage &image, const QRect &within)
{
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            // The limit leaves out the palest pixels at the smoothed edges of letters, so the box
            // can be slightly tighter than the glyphs.
            if (qGray(image.pixel(x, y)) < 160)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// A shown text area of ten one-word lines, large enough to hold them all.
struct Lines
{
    explicit Lines(Spacing spacing = Spacing::Normal)
    {
        memo.resize(500, 700);
        memo.setTextSize(20);
        QStringList words;
        // Gives "word0" to "word9", five letters each. With the break a line takes six positions,
        // which the offsets in the line focus rows rely on.
        for (int i = 0; i < 10; ++i)
            words.append(u"word%1"_s.arg(i));
        memo.setText(words.join(u'\r'));
        memo.setSpacing(spacing);
        memo.show();
        // This only asks for activation. A test that needs the focus must still wait for the
        // window to become active.
        memo.activateWindow();
        memo.setFocus();
    }
    TextArea memo;
};

// A story of many lines in a text area of the main window's size.
struct Story
{
    // Size, spacing and focus are set before the text and before the first show, so a test starts
    // from a finished layout and then changes one thing.
    Story(int size, Spacing spacing, int focus)
    {
        memo.resize(740, 650);
        memo.setTextSize(size);
        memo.setSpacing(spacing);
        memo.setLineFocus(focus);
        const QString sentence = u"Once upon a time there was a dog who lived in a little red house "
                                 u"by the sea, and every day he ran down to look for shells. "_s;
        // Two long paragraphs that wrap, so here a line on the screen is not a block and lineTop()
        // would not find it.
        memo.setText(sentence.repeated(8) + u'\r' + sentence.repeated(6));
        memo.show();
        memo.activateWindow();
        memo.setFocus();
    }
    TextArea memo;
};

// The caret's line with the room its spacing gives it, in the viewport.
QRect caretLineRoom(const TextArea &memo)
{
    const QRect line = memo.cursorRect();
    // A caret 30 high at a line height of 1.5 gives a pitch of 45. The 15 spare pixels are split
    // as 7 above and 8 below, since the division drops the half.
    const int pitch = qRound(line.height() * ReadingAids::steps(memo.spacing()).lineHeight);
    const int above = (pitch - line.height()) / 2;
    return QRect(0, line.top() - above, memo.viewport()->width(), pitch);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing before and after also holds when
    // the file exists at neither time.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// test of the same name, which then runs once for each row.
class TestReadingAids : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the first test, so the font call comes before any text area is
    // built or measured.
    void initTestCase() { useProgramFont(); }
    void spacingSetsLettersWordsAndLines_data();
    void spacingSetsLettersWordsAndLines();
    void aLitWordStaysOnItsLetters_data();
    void aLitWordStaysOnItsLetters();
    void spacingIsNoEditAndOutlivesTheText();
    void lineFocusDimsAllButTheLinesAround_data();
    void lineFocusDimsAllButTheLinesAround();
    void lineFocusFollowsAWordRead();
    void caretLineStaysInView_data();
    void caretLineStaysInView();
    void wheelAwayFromTheBandDimsNothing();
    void choicesSurviveARestart_data();
    void choicesSurviveARestart();
};

void TestReadingAids::spacingSetsLettersWordsAndLines_data()
{
    // Spacing can be a column type because it is declared as a metatype above.
    QTest::addColumn<Spacing>("spacing");
    QTest::addColumn<int>("letterPercent");
    // The room added between words, as a share of the text size: 0.25 at size 30 is 7.5.
    QTest::addColumn<double>("wordEms");
    QTest::addColumn<double>("lineHeight");
    QTest::newRow("normal") << Spacing::Normal << 100 << 0.0 << 1.0;
    QTest::newRow("wide") << Spacing::Wide << 118 << 0.25 << 1.5;
    QTest::newRow("extra wide") << Spacing::ExtraWide << 136 << 0.5 << 2.0;
}

// Measures the same three distances before and after setSpacing() and checks how they grew, so no
// pixel widths of the font are written into the test.
void TestReadingAids::spacingSetsLettersWordsAndLines()
{
    QFETCH(Spacing, spacing);
    QFETCH(int, letterPercent);
    QFETCH(double, wordEms);
    QFETCH(double, lineHeight);

    TextArea memo;
    memo.resize(700, 500);
    memo.setTextSize(30);
    memo.setText(u"aa bbbb cc\rsecond line\rthird"_s);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    // These must be taken before setSpacing(), as they are the base for the sums below. In "aa
    // bbbb cc" offsets 3 to 7 span "bbbb" and 7 to 8 the blank after it.
    const int naturalPitch = lineTop(memo, 1) - lineTop(memo, 0);
    const int naturalWord = caretAt(memo, 7).x() - caretAt(memo, 3).x();
    const int naturalBlank = caretAt(memo, 8).x() - caretAt(memo, 7).x();

    memo.setSpacing(spacing);
    QCOMPARE(memo.spacing(), spacing);
    QCOMPARE(memo.font().letterSpacingType(), QFont::PercentageSpacing);
    QCOMPARE(memo.font().letterSpacing(), qreal(letterPercent));
    QCOMPARE(memo.font().wordSpacing(), wordEms * 30);
    const int pitch = lineTop(memo, 1) - lineTop(memo, 0);
    // A natural pitch of 35 at 1.5 is 52.5, which rounds to 53. The next check wants the same
    // pitch between the second and third lines.
    QCOMPARE(pitch, qRound(naturalPitch * lineHeight));
    QCOMPARE(lineTop(memo, 2) - lineTop(memo, 1), pitch);
    // Letters and the blank between words wider by what was asked.
    const int word = caretAt(memo, 7).x() - caretAt(memo, 3).x();
    // Caret places are whole pixels, so two pixels of rounding are allowed. A word 60 wide at 118
    // percent should be 70.8, and 69 to 72 pass.
    QVERIFY2(std::abs(word - naturalWord * letterPercent / 100.0) <= 2,
             qPrintable(u"%1 against %2"_s.arg(word).arg(naturalWord)));
    const int blank = caretAt(memo, 8).x() - caretAt(memo, 7).x();
    // The blank is widened twice, as a character by the letter percentage and then by the word
    // spacing. A blank of 8 set wide at size 30 becomes 9.44 plus 7.5, about 17.
    QVERIFY(std::abs(blank - (naturalBlank * letterPercent / 100.0 + wordEms * 30)) <= 2);

    // A new size keeps the words' room in proportion.
    memo.setTextSize(60);
    // The word spacing is an absolute length and must be worked out again for the new size: 0.25
    // of 60 is 15. The letter spacing is a percentage and stays as it was.
    QCOMPARE(memo.font().wordSpacing(), wordEms * 60);
    QCOMPARE(memo.font().letterSpacing(), qreal(letterPercent));
}

void TestReadingAids::aLitWordStaysOnItsLetters_data()
{
    QTest::addColumn<Spacing>("spacing");
    QTest::newRow("normal") << Spacing::Normal;
    QTest::newRow("wide") << Spacing::Wide;
    QTest::newRow("extra wide") << Spacing::ExtraWide;
}

// Takes one picture without a selection and one with "bbbb" selected. The pixels that differ are
// the light, and their box is held against the carets at the word's ends.
void TestReadingAids::aLitWordStaysOnItsLetters()
{
    QFETCH(Spacing, spacing);
    TextArea memo;
    memo.resize(700, 300);
    memo.setTextSize(40);
    memo.setText(u"aa bbbb cc\rnext"_s);
    memo.setSpacing(spacing);
    memo.show();
    memo.activateWindow();
    memo.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&memo));
    // A caret that blinks or moves between the two pictures would show up as a difference and
    // stretch the box.
    memo.setCursorWidth(0);

    const QImage plain = shot(memo);
    memo.setSelStart(3);
    memo.setSelLength(4);
    const QImage lit = shot(memo);
    const QRect light = difference(plain, lit);
    QVERIFY(!light.isEmpty());
    // The light spans the word from its first letter to its last, on its line.
    QVERIFY(std::abs(light.left() - caretAt(memo, 3).x()) <= 1);
    // QRect::right() is the last column inside the box, so one is added to get the edge. A box
    // from 50 that is 20 wide has its right at 69 and its edge at 70.
    QVERIFY(std::abs(light.right() + 1 - caretAt(memo, 7).x()) <= 2);
    QVERIFY(light.top() <= caretAt(memo, 3).top());
    // Offset 11 is the start of "next", after ten characters and the break. The light may reach
    // into the room between lines but not into the next line's text.
    QVERIFY(light.bottom() < caretAt(memo, 11).top());
    // Every letter of the word is inside it, and no letter of its neighbours.
    const QRect line(0, caretAt(memo, 0).top(), plain.width(), caretAt(memo, 0).height());
    // Ink is looked for in the unlit picture, because the light changes the greys. The rectangle
    // is cut to the first line's rows and the word's columns.
    const QRect word = ink(plain, line.intersected(QRect(caretAt(memo, 3).x(), 0,
                                                         caretAt(memo, 7).x() - caretAt(memo, 3).x(),
                                                         plain.height())));
    QVERIFY(!word.isEmpty());
    QVERIFY(light.contains(word));
    // Offset 2 is the end of "aa", so this strip holds the word to the left of the lit one.
    const QRect before = ink(plain, line.intersected(QRect(0, 0, caretAt(memo, 2).x(), plain.height())));
    QVERIFY(!before.intersects(light));
}

// Notes the change flag, undo state, text and preferences file, picks a spacing from the menu and
// expects all four unchanged. It then puts other text in by several routes and checks the spacing
// after each.
void TestReadingAids::spacingIsNoEditAndOutlivesTheText()
{
    WindowHarness h;
    h.window.Open();
    TextArea &memo = *h.window.EditFieldMemo;
    memo.setText(u"A story.\rTwo lines."_s);
    // Cleared after setText(), so that a flag found set later can only come from the spacing.
    h.window.document().TextChange = false;
    const QByteArray prefs = contents(h.prefsDir.filePath(u"Merrivox.prf"_s));
    const bool couldUndo = h.window.document().Undo.canUndo();
    const QString text = memo.Text();

    h.window.menuItem(u"MenuSpacingExtraWide")->trigger();
    QCOMPARE(memo.spacing(), Spacing::ExtraWide);
    QVERIFY(h.window.menuItem(u"MenuSpacingExtraWide")->isChecked());
    QVERIFY(!h.window.menuItem(u"MenuSpacingNormal")->isChecked());
    QVERIFY(!h.window.document().TextChange);
    QCOMPARE(h.window.document().Undo.canUndo(), couldUndo);
    QCOMPARE(memo.Text(), text);
    QCOMPARE(contents(h.prefsDir.filePath(u"Merrivox.prf"_s)), prefs);
    // Measured once the spacing is on. This pitch and word spacing are what stillSpaced() compares
    // with.
    const int pitch = lineTop(memo, 1) - lineTop(memo, 0);
    const qreal wordSpacing = memo.font().wordSpacing();

    // New, Open, Undo and a drop put other text in: the spacing stays.
    const auto stillSpaced = [&] {
        // 136 is the letter percentage of extra wide. The pitch needs two blocks, so each text put
        // in below has a line break.
        return memo.spacing() == Spacing::ExtraWide && memo.font().letterSpacing() == 136
               && memo.font().wordSpacing() == wordSpacing
               && lineTop(memo, 1) - lineTop(memo, 0) == pitch;
    };
    h.window.MenuNew_Action();
    memo.setText(u"Once\rupon"_s);
    QVERIFY(stillSpaced());
    QTemporaryDir dir;
    QFile file(dir.filePath(u"story.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("One\nday\n");
    // Closing writes out the buffered bytes before the window reads the file by its name.
    file.close();
    h.window.document().TextChange = false;
    h.window.OpenDocumentFile(file.fileName());
    // The file's line feeds come back as carriage returns, the last one included.
    QCOMPARE(memo.Text(), u"One\rday\r"_s);
    QVERIFY(stillSpaced());
    // Typing a letter gives the undo something to take back.
    QTest::keyClick(&memo, Qt::Key_X);
    h.window.MenuUndo_Action();
    QVERIFY(stillSpaced());
    QMimeData dropped;
    dropped.setText(u"dropped\rtext"_s);
    // Calls the insert handler directly with the dropped text, so no mouse drag has to be played.
    memo.insertFromMimeData(&dropped);
    QVERIFY(stillSpaced());
}

void TestReadingAids::lineFocusDimsAllButTheLinesAround_data()
{
    QTest::addColumn<Spacing>("spacing");
    QTest::addColumn<int>("focus");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<int>("firstClear");
    QTest::addColumn<int>("lastClear");

    // Each line is "wordN" and its line break: line n starts at 6n.
    QTest::newRow("off") << Spacing::Normal << 0 << 24 << 0 << 0 << 9;
    QTest::newRow("one line") << Spacing::Normal << 1 << 26 << 0 << 4 << 4;
    QTest::newRow("three lines") << Spacing::Normal << 3 << 26 << 0 << 3 << 5;
    QTest::newRow("five lines") << Spacing::Normal << 5 << 26 << 0 << 2 << 6;
    QTest::newRow("five lines at the top") << Spacing::Normal << 5 << 2 << 0 << 0 << 2;
    QTest::newRow("one line, a selection over two") << Spacing::Normal << 1 << 14 << 8 << 2 << 3;
    QTest::newRow("three lines, extra wide") << Spacing::ExtraWide << 3 << 26 << 0 << 3 << 5;
    QTest::newRow("five lines, wide") << Spacing::Wide << 5 << 30 << 0 << 3 << 7;
}

void TestReadingAids::lineFocusDimsAllButTheLinesAround()
{
    QFETCH(Spacing, spacing);
    QFETCH(int, focus);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(int, firstClear);
    QFETCH(int, lastClear);

    Lines l(spacing);
    QVERIFY(QTest::qWaitForWindowActive(&l.memo));
    // A black caret would count as the darkest ink and could make a line look clear whatever its
    // letters are.
    l.memo.setCursorWidth(0);
    l.memo.setSelStart(selStart);
    l.memo.setSelLength(selLength);
    // Read before the focus is set, to show that dimming changes neither text nor selection.
    const QString text = l.memo.Text();
    l.memo.setLineFocus(focus);
    QCOMPARE(l.memo.lineFocus(), focus);

    const QImage image = shot(l.memo);
    const int height = caretAt(l.memo, 0).height();
    for (int line = 0; line < 10; ++line) {
        const int top = lineTop(l.memo, line);
        // Looks only at the rows of the text itself, without the room of a wider spacing. Black
        // behind a veil two thirds white comes out near 170, well over the limit of 150.
        const int ink = darkest(image, top, top + height - 1);
        const bool clear = line >= firstClear && line <= lastClear;
        // Black letters, or letters behind a veil two thirds white.
        QVERIFY2(clear ? ink < 80 : ink > 150,
                 qPrintable(u"line %1: darkest %2"_s.arg(line).arg(ink)));
    }
    QCOMPARE(l.memo.Text(), text);
    QCOMPARE(l.memo.SelStart(), selStart);
    QCOMPARE(l.memo.SelLength(), selLength);

    // The caret keys move the band with the caret.
    if (focus == 1 && selLength == 0) {
        QTest::keyClick(&l.memo, Qt::Key_Down);
        const QImage moved = shot(l.memo);
        const int next = lineTop(l.memo, lastClear + 1);
        QVERIFY(darkest(moved, next, next + height - 1) < 80);
        QVERIFY(darkest(moved, lineTop(l.memo, lastClear),
                        lineTop(l.memo, lastClear) + height - 1) > 150);
    }
}

void TestReadingAids::lineFocusFollowsAWordRead()
{
    WindowHarness h({1, true, WindowHarness::threeVoices(), false});
    h.window.Open();
    TextArea &memo = *h.window.EditFieldMemo;
    memo.setText(u"one\rtwo\rthree\rfour\r"_s);
    h.window.menuItem(u"MenuLineFocusOne")->trigger();
    QVERIFY(h.window.menuItem(u"MenuLineFocusOne")->isChecked());
    QVERIFY(!h.window.menuItem(u"MenuLineFocusOff")->isChecked());
    // The enum value is used as the row number, so the list must keep the order of the enum.
    h.window.ListboxHighlightText->setCurrentRow(int(EditorSettings::Highlight::Word));
    h.window.ReadFromStart();
    // Where each word starts.
    const QList<int> words{0, 4, 8, 14};
    for (int i = 0; i < words.size(); ++i) {
        // The next word is spoken through the event loop, so the test waits for the count to grow
        // before it looks at the selection.
        QTRY_COMPARE(h.log->spoken.size(), i + 1);
        QCOMPARE(memo.SelStart(), words[i]);
        QVERIFY(memo.SelLength() > 0);
        // The band is the lit word's line.
        const QRect band = memo.lineFocusBand();
        const QRect word = caretAt(memo, int(memo.SelStart()));
        QVERIFY(band.contains(word.center()));
        // Less than two line heights, so the band holds the word's line and no other whole line.
        QVERIFY(band.height() < 2 * word.height());
        // Ends the current word so that the reader goes on to the next. Without it the wait in the
        // next round would time out, and after the last word it lets the reading end.
        h.engine().finish();
    }
    QTRY_VERIFY(!h.window.reading().ComputerRead);
}

void TestReadingAids::caretLineStaysInView_data()
{
    QTest::addColumn<QString>("how"); // keys, click, spacing, size
    QTest::addColumn<int>("size");
    QTest::addColumn<Spacing>("spacing");
    QTest::addColumn<int>("focus");

    const std::pair<const char *, Spacing> spacings[] = {
        {"normal", Spacing::Normal}, {"wide", Spacing::Wide}, {"extra wide", Spacing::ExtraWide}};
    // Four actions, four sizes and three spacings make 48 rows.
    for (const char *how : {"keys", "click", "spacing", "size"}) {
        for (const int size : {20, 72, 150, 220}) {
            for (const auto &[name, spacing] : spacings) {
                const int focus = size == 150 ? 5 : 3;
                QTest::addRow("%s, %d pt, %s, %d lines", how, size, name, focus)
                    << QString::fromLatin1(how) << size << spacing << focus;
            }
        }
    }
}

// Builds the story with everything set except what the row changes, performs the action and asks
// outOfView() whether the caret's line is still shown. The text it returns becomes the failure
// message.
void TestReadingAids::caretLineStaysInView()
{
    QFETCH(QString, how);
    QFETCH(int, size);
    QFETCH(Spacing, spacing);
    QFETCH(int, focus);

    // The spacing or the size comes last where it is what changes.
    Story s(how == u"size" ? 20 : size, how == u"spacing" ? Spacing::Normal : spacing, focus);
    TextArea &memo = s.memo;
    QVERIFY(QTest::qWaitForWindowActive(&memo));
    const int height = memo.viewport()->height();
    // Lines of the band on either side of the caret's line: 1 for a focus of 3 and 2 for 5.
    const int around = (focus - 1) / 2;
    // What is out of view after an action; empty when nothing is.
    const auto outOfView = [&](const char *after) -> QString {
        // Rectangles end on their last row, so in a view 650 high a bottom of 649 is still inside
        // and 650 is out.
        const QRect room = caretLineRoom(memo);
        const QRect text = memo.cursorRect();
        // The caret's line whole; its room and the band too where they fit.
        if (text.top() < 0 || text.bottom() >= height
            || (room.height() <= height && (room.top() < 0 || room.bottom() >= height)))
            return u"after %1: line %2..%3, room %4..%5, view 0..%6"_s.arg(QLatin1StringView(after))
                .arg(text.top()).arg(text.bottom()).arg(room.top()).arg(room.bottom()).arg(height - 1);
        // The band is checked only if it fits the view and has all its lines on both sides. With a
        // focus of 3 the first and last lines are left out.
        const int line = memo.LineNumAtCharPos(memo.SelStart());
        const QRect band = memo.lineFocusBand();
        if (band.height() <= height && line >= around && line + around < memo.document()->lineCount()
            && (band.top() < 0 || band.bottom() >= height))
            return u"after %1: band %2..%3, view 0..%4"_s.arg(QLatin1StringView(after))
                .arg(band.top()).arg(band.bottom()).arg(height - 1);
        return {};
    };

    if (how == u"keys") {
        QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&memo, Qt::Key_Down);
            // Checked after every key, because a line lost at one step could be back in view at
            // the next.
            const QString out = outOfView("down");
            QVERIFY2(out.isEmpty(), qPrintable(out));
        }
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(&memo, Qt::Key_Up);
            const QString out = outOfView("up");
            QVERIFY2(out.isEmpty(), qPrintable(out));
        }
    } else if (how == u"click") {
        // On the line cut by the view's bottom edge, then at the top edge.
        QTest::keyClick(&memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(20, height - 2));
        const QString out = outOfView("a click at the bottom");
        QVERIFY2(out.isEmpty(), qPrintable(out));
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        // Moving the scroll bar shifts the view by one step and leaves the caret alone, so the
        // click at the top meets a line that may be partly hidden.
        memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->value() - 1);
        QTest::mouseClick(memo.viewport(), Qt::LeftButton, {}, QPoint(20, 1));
        const QString outAtTop = outOfView("a click at the top");
        QVERIFY2(outAtTop.isEmpty(), qPrintable(outAtTop));
    } else if (how == u"spacing") {
        // The caret goes near the end of the text, where the growth of all the lines above pushes
        // it furthest down.
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_Up);
        memo.setSpacing(spacing);
        const QString out = outOfView("the spacing");
        QVERIFY2(out.isEmpty(), qPrintable(out));
    } else {
        QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(&memo, Qt::Key_Up);
        // A larger size also wraps the text into more lines, so the caret's line moves by more
        // than the change in height.
        memo.setTextSize(size);
        const QString out = outOfView("the size");
        QVERIFY2(out.isEmpty(), qPrintable(out));
    }
}

// Scrolls the band out of view with the wheel and expects no line to stay dimmed, then scrolls
// back and expects the veil again.
void TestReadingAids::wheelAwayFromTheBandDimsNothing()
{
    Story s(25, Spacing::Normal, 3);
    TextArea &memo = s.memo;
    QVERIFY(QTest::qWaitForWindowActive(&memo));
    memo.setCursorWidth(0);
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    const int height = caretAt(memo, 0).height();
    // The lines in view whose letters are behind the veil.
    const auto dimmedLines = [&] {
        // Steps down the view one wrapped line at a time, each time going on from the row below
        // the line just measured.
        const QImage image = shot(memo);
        int dimmed = 0;
        for (int y = 0; y < image.height();) {
            const QRect line = memo.cursorRect(memo.cursorForPosition(QPoint(2, y)));
            // Below the last line the nearest position is still on that line, whose bottom lies
            // above y. Without this stop the loop would go back to the same row forever.
            if (line.bottom() < y)
                break;
            dimmed += darkest(image, line.top(), line.bottom()) > 150 ? 1 : 0;
            y = line.bottom() + 1;
        }
        return dimmed;
    };
    // Shows that there is a veil to begin with, so the later count of zero means something.
    QVERIFY(dimmedLines() > 0);

    // What the wheel leaves on the screen, where the scroll only moved what
    // was painted: the veil must go from all of it.
    QRegion painted;
    struct Painted final : QObject
    {
        QRegion &region;
        explicit Painted(QRegion &r) : region(r) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            // Adds up the areas of the paint events that reach the viewport. Returning false lets
            // each event go on to the viewport, which still paints itself.
            if (event->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(event)->region();
            return false;
        }
    } watch(painted);
    // Installed after the first count and removed before the next, because shot() repaints the
    // whole viewport and would fill the region by itself.
    memo.viewport()->installEventFilter(&watch);
    const QPoint at = memo.viewport()->rect().center();
    // Goes on until the caret's line is two line heights below the view, so that the band's line
    // above it is out as well. With a view of 650 and lines of 30 that is a caret top of 710.
    while (memo.cursorRect().top() < memo.viewport()->height() + 2 * height) {
        const int before = memo.verticalScrollBar()->value();
        // An angle of 120 is one notch of a common wheel, and a positive one scrolls up.
        QWheelEvent up(at, memo.viewport()->mapToGlobal(at), {}, QPoint(0, 120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(memo.viewport(), &up);
        // If the view reaches the top before the caret is far enough away, this fails the test
        // instead of letting the loop run forever.
        QVERIFY(memo.verticalScrollBar()->value() < before);
    }
    // Paint events arrive through the event loop, so this waits until they have covered the whole
    // viewport between them.
    QTRY_VERIFY((QRegion(memo.viewport()->rect()) - painted).isEmpty());
    memo.viewport()->removeEventFilter(&watch);
    QCOMPARE(dimmedLines(), 0);
    // The chosen focus stays at 3; only the dimming is held back while the band is out of view.
    QCOMPARE(memo.lineFocus(), 3);

    // Back at the caret, the band is there again.
    memo.verticalScrollBar()->setValue(memo.verticalScrollBar()->maximum());
    QVERIFY(dimmedLines() > 0);
}

void TestReadingAids::choicesSurviveARestart_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<Spacing>("spacing");
    QTest::addColumn<int>("focus");

    QTest::newRow("no file") << QByteArray() << Spacing::Normal << 0;
    QTest::newRow("wide, three") << QByteArray("[ReadingAids]\nSpacing=Wide\nLineFocus=3\n")
                                 << Spacing::Wide << 3;
    // The name is in small letters here, so reading it must not depend on case.
    QTest::newRow("extra wide, five") << QByteArray("[ReadingAids]\nSpacing=extrawide\nLineFocus=5\n")
                                      << Spacing::ExtraWide << 5;
    // Neither value is one of the choices, and each falls back by itself to normal spacing and no
    // focus.
    QTest::newRow("damaged") << QByteArray("[ReadingAids]\nSpacing=Huge\nLineFocus=4\n")
                             << Spacing::Normal << 0;
    QTest::newRow("out of range") << QByteArray("[ReadingAids]\nSpacing=\nLineFocus=7\n")
                                  << Spacing::Normal << 0;
    // The length is given because the first byte is zero. Without it the array would be empty, and
    // the test would write no file at all.
    QTest::newRow("not a settings file") << QByteArray("\x00\xff\x01garbage", 11) << Spacing::Normal
                                         << 0;
}

// Opens a window over a prepared settings file, checks what it took from it, picks other values
// from the menu and opens a second window over the same folders.
void TestReadingAids::choicesSurviveARestart()
{
    QFETCH(QByteArray, ini);
    QFETCH(Spacing, spacing);
    QFETCH(int, focus);

    QTemporaryDir prefs;
    QTemporaryDir program;
    // Empty bytes stand for no file, so the window starts in a folder without settings. Otherwise
    // the file is closed at the end of this block, before the window opens.
    if (!ini.isEmpty()) {
        QFile file(prefs.filePath(u"Merrivox.ini"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    ScriptedDialogs dialogs;
    {
        const auto window = WindowHarness::over(dialogs, prefs.path(), program.path());
        window->Open();
        QCOMPARE(window->EditFieldMemo->spacing(), spacing);
        QCOMPARE(window->EditFieldMemo->lineFocus(), focus);
        // Comparing the two truths also catches an item that is checked when it should not be.
        QVERIFY(window->menuItem(u"MenuSpacingWide")->isChecked() == (spacing == Spacing::Wide));
        QVERIFY(window->menuItem(u"MenuLineFocusOff")->isChecked() == (focus == 0));
        QVERIFY(window->menuItem(u"MenuLineFocusThree")->isChecked() == (focus == 3));
        // Damaged settings must not bring up a message either.
        QVERIFY(dialogs.messages.isEmpty());

        const QByteArray prefsFile = contents(prefs.filePath(u"Merrivox.prf"_s));
        window->menuItem(u"MenuSpacingWide")->trigger();
        window->menuItem(u"MenuLineFocusFive")->trigger();
        // The picks must leave this file byte for byte as it was.
        QCOMPARE(contents(prefs.filePath(u"Merrivox.prf"_s)), prefsFile);
    }
    const auto again = WindowHarness::over(dialogs, prefs.path(), program.path());
    again->Open();
    // The same result is expected for every row, so the new choices must also replace damaged
    // settings.
    QCOMPARE(again->EditFieldMemo->spacing(), Spacing::Wide);
    QCOMPARE(again->EditFieldMemo->lineFocus(), 5);
    QVERIFY(again->menuItem(u"MenuLineFocusFive")->isChecked());
}

// Supplies the main function, which creates the application object and runs the tests of this
// class.
QTEST_MAIN(TestReadingAids)
#include "test_readingaids.moc"
