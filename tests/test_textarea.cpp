// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textarea.h"

#include "core/textlimit.h"
#include "platform/textareaaid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// An aid as a word list would be: a corner painted over the text, Down and
// Escape taken while it takes keys, every key it sees noted.
class CornerAid final : public TextAreaAid
{
public:
    // Tests build aids with new and delete some of them by hand, because what happens to the area
    // when an aid goes is part of what they check.
    CornerAid(TextArea &area, QColor colour)
        : TextAreaAid(area)
        , m_colour(colour)
    {
    }

    // Public so that a test can compare and clear it. Holds Qt key codes in the order they
    // arrived, including keys the aid then lets through.
    QList<int> keysSeen;

protected:
    // The tests sample pixel (2, 2), well inside this 6 by 6 square. The fill is opaque, so with
    // two aids the colour found there tells which one painted last.
    void paintOver(QPainter &painter) override { painter.fillRect(QRect(0, 0, 6, 6), m_colour); }
    bool keyPress(QKeyEvent *event) override
    {
        // Noted before the decision below, so a key that is let through, such as an exclamation
        // mark, is in the list as well as Down and Escape.
        keysSeen.append(event->key());
        return event->key() == Qt::Key_Down || event->key() == Qt::Key_Escape;
    }

private:
    QColor m_colour;
};

// Builds a mark over the characters from `from` up to but not including `to`. In "one twoo three",
// 4 and 8 cover "twoo".
QTextEdit::ExtraSelection underline(const TextArea &area, int from, int to)
{
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(area.document());
    mark.cursor.setPosition(from);
    // The first setPosition moves anchor and position together; KeepAnchor leaves the anchor at
    // `from`. Without it the cursor would select nothing and the mark would cover no text.
    mark.cursor.setPosition(to, QTextCursor::KeepAnchor);
    mark.format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    return mark;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test builds its own TextArea, so no editor state carries over from
// one to the next.
class TestTextArea : public QObject
{
    Q_OBJECT

private slots:
    void lineBreaksAreOneCarriageReturn_data();
    void lineBreaksAreOneCarriageReturn();
    void offsetsAgreeWithText_data();
    void offsetsAgreeWithText();
    void unusualCharactersSurvive();
    void changeEventsComeFromTextChangesOnly();
    void keyDownComesFirstAndCanSwallowTheKey();
    void shiftEnterIsAnOrdinaryLineBreak();
    void displayedLinesAndScrolling();
    void appearanceAppliesToTheWholeText();
    void textWithoutSpacesWrapsAnywhere();
    void pasteOfNothingDoesNothing();
    void textStopsAtTheLongestTheEditorTakes_data();
    void textStopsAtTheLongestTheEditorTakes();
    void manyShortLinesShareParagraphs();
    void aPasteOfManyLinesIsKeptAsAnOpenedText_data();
    void aPasteOfManyLinesIsKeptAsAnOpenedText();
    void anAidPaintsOverTheTextAndTakesKeysOnlyWhileItTakesThem();
    void aidsMarksGoTogetherAndChangeNothing();
};

void TestTextArea::lineBreaksAreOneCarriageReturn_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("text");

    QTest::newRow("CR") << u"one\rtwo"_s << u"one\rtwo"_s;
    QTest::newRow("LF") << u"one\ntwo"_s << u"one\rtwo"_s;
    QTest::newRow("CRLF") << u"one\r\ntwo"_s << u"one\rtwo"_s;
    // Neither the doubled break nor the one at the very end may be dropped: five characters go in
    // and five come out.
    QTest::newRow("blank lines") << u"a\r\rb\r"_s << u"a\r\rb\r"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestTextArea::lineBreaksAreOneCarriageReturn()
{
    QFETCH(QString, set);
    QFETCH(QString, text);
    TextArea area;
    area.setText(set);
    QCOMPARE(area.Text(), text);
}

// Offsets count a line break as one character. In "ab\rcd\ref" the breaks sit at 2 and 5, so "cd"
// starts at 3.
void TestTextArea::offsetsAgreeWithText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("selLength");

    QTest::newRow("after a break") << u"ab\rcd\ref"_s << 3 << 2 << u"cd"_s << 2;
    // Characters 1 to 5 are b, CR, c, d and CR, so the selection begins inside one line and ends
    // with the break of the next.
    QTest::newRow("across breaks") << u"ab\rcd\ref"_s << 1 << 5 << u"b\rcd\r"_s << 5;
    QTest::newRow("past the end is cut") << u"Hello"_s << 3 << 10 << u"lo"_s << 2;
    QTest::newRow("start past the end") << u"Hi"_s << 7 << 1 << QString() << 0;
}

void TestTextArea::offsetsAgreeWithText()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, selected);
    QFETCH(int, selLength);

    TextArea area;
    area.setText(text);
    // The start goes first because the length is counted from it. Both may run past the text: the
    // row with start 7 in "Hi" must end up at 2 with nothing selected.
    area.setSelStart(start);
    area.setSelLength(length);
    QCOMPARE(area.SelText(), selected);
    QCOMPARE(area.SelLength(), selLength);
    QCOMPARE(area.SelStart(), std::min<qint64>(start, text.size()));
    // QString::mid cuts at the end of the string as the selection has to, so it serves as a
    // second, independent answer for the same offsets.
    QCOMPARE(area.Text().mid(start, length), selected);
    QCOMPARE(area.TextLength(), text.size());
    // Runs one step beyond either end of the text, where characterAt has to give an empty string.
    // For -1 the expected side asks mid for zero characters.
    for (qint64 i = -1; i <= text.size(); ++i)
        QCOMPARE(area.characterAt(i), text.mid(i, i < 0 ? 0 : 1));
}

void TestTextArea::unusualCharactersSurvive()
{
    // Characters an editor might drop or replace: a null, a control character, a no-break space,
    // which QTextDocument::toPlainText turns into an ordinary space, an emoji stored as two UTF-16
    // units, and right-to-left letters.
    const QString text = QString(QChar(0)) + u"\u001A\u00FF\u00A0 \U0001F600 \u05E9\u05DC\u05D5\u05DD"_s;
    TextArea area;
    area.setText(text);
    QCOMPARE(area.Text(), text);
    // The null character, U+001A and U+00FF take offsets 0 to 2, so offset 3 is the no-break
    // space. Reading it through SelText checks that the selection keeps it as Text does.
    area.setSelStart(3);
    area.setSelLength(1);
    QCOMPARE(area.SelText(), QString(QChar(0x00A0)));
}

void TestTextArea::changeEventsComeFromTextChangesOnly()
{
    TextArea area;
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QSignalSpy changes(&area, &TextArea::TextChange);

    area.setText(u"Hello"_s);
    QCOMPARE(changes.count(), 1);

    area.setSelStart(0);
    area.setSelLength(5);
    // Replacing five characters with three both removes and inserts, yet it has to be reported as
    // a single change.
    area.setSelText(u"Bye"_s);
    QCOMPARE(area.Text(), u"Bye"_s);
    QCOMPARE(changes.count(), 2);

    QTest::keyClicks(&area, u"!"_s);
    QCOMPARE(area.Text(), u"Bye!"_s);
    QCOMPARE(changes.count(), 3);

    // Qt's own text edits also signal a text change when formatting is applied, so size, weight
    // and colour are the calls most likely to raise a false event here. Moving the selection and
    // turning on read-only must stay quiet too.
    changes.clear();
    area.setTextSize(40);
    area.setBold(true);
    area.setTextColor(Qt::red);
    area.setBackColor(Qt::yellow);
    area.setSelStart(1);
    area.setSelLength(2);
    area.setReadOnlyState(true);
    QCOMPARE(changes.count(), 0);
}

void TestTextArea::keyDownComesFirstAndCanSwallowTheKey()
{
    TextArea area;
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QStringList textSeenAtKeyDown;
    // The handler notes the text as it stands before the key acts. Returning true swallows the
    // key, so X never reaches the text.
    area.setKeyDownHandler([&](QKeyEvent *event) {
        textSeenAtKeyDown.append(area.Text());
        return event->key() == Qt::Key_X;
    });

    QTest::keyClicks(&area, u"axb"_s);
    QCOMPARE(area.Text(), u"ab"_s);
    // "a" finds the area empty and "x" finds "a". "b" also finds just "a", since the "x" before it
    // was swallowed.
    QCOMPARE(textSeenAtKeyDown, (QStringList{QString(), u"a"_s, u"a"_s}));
}

void TestTextArea::shiftEnterIsAnOrdinaryLineBreak()
{
    TextArea area;
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QTest::keyClicks(&area, u"a"_s);
    // By default Qt's text edits insert a line separator, U+2028, for Shift+Enter and stay in the
    // same paragraph. The block count of 2 below shows that a real paragraph break was made
    // instead.
    QTest::keyClick(&area, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&area, u"b"_s);
    QCOMPARE(area.Text(), u"a\rb"_s);
    QCOMPARE(area.document()->blockCount(), 2);
}

void TestTextArea::displayedLinesAndScrolling()
{
    TextArea area;
    area.resize(400, 300);
    area.setTextSize(20);
    QStringList lines;
    for (int i = 0; i < 100; ++i)
        lines.append(u"line %1"_s.arg(i));
    // Line 50 is long enough to wrap over several displayed lines.
    lines[50] = QString(u"word "_s).repeated(200);
    area.setText(lines.join(u'\r'));
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    const QString text = area.Text();
    const qint64 line50 = text.indexOf(u"word"_s);
    QCOMPARE(area.LineNumAtCharPos(0), 0);
    QCOMPARE(area.LineNumAtCharPos(text.indexOf(u"line 10"_s) + 3), 10);
    QCOMPARE(area.LineNumAtCharPos(line50), 50);
    // The long line is 200 words of five characters, so offset 995 is the start of the last word,
    // which lies on the last displayed line of that paragraph.
    const int wrapped = area.LineNumAtCharPos(line50 + 995);
    QVERIFY2(wrapped > 51, qPrintable(QString::number(wrapped)));
    // The line after the long one comes after all its displayed lines.
    QCOMPARE(area.LineNumAtCharPos(text.indexOf(u"line 51"_s)), wrapped + 1);
    // An offset past the end is treated as the end of the text.
    QCOMPARE(area.LineNumAtCharPos(text.size() + 100), area.LineNumAtCharPos(text.size()));

    area.setScrollPosition(30);
    QCOMPARE(area.ScrollPosition(), 30);
    QCOMPARE(area.cursorForPosition(QPoint(2, 2)).blockNumber(), 30);
    // The position is again a displayed line, this time deep within the wrapped paragraph. The top
    // of the view must still belong to paragraph 50, though the number scrolled to is higher than
    // 51.
    area.setScrollPosition(area.LineNumAtCharPos(line50 + 995));
    QCOMPARE(area.cursorForPosition(QPoint(2, 2)).blockNumber(), 50);
}

void TestTextArea::appearanceAppliesToTheWholeText()
{
    TextArea area;
    area.setText(u"one\rtwo"_s);
    area.setTextSize(48);
    area.setBold(true);
    area.setTextColor(QColor(10, 20, 30));
    area.setBackColor(QColor(200, 210, 220));

    QCOMPARE(area.TextSize(), 48);
    QVERIFY(area.Bold());
    QCOMPARE(area.TextColor(), QColor(10, 20, 30));
    QCOMPARE(area.BackColor(), QColor(200, 210, 220));
    for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
        // A character format's font carries just the properties set on it; resolve fills in the
        // rest from the document's default font. The check therefore holds whether size and weight
        // are kept in the text or in the default.
        const QFont font = block.charFormat().font().resolve(area.document()->defaultFont());
        QCOMPARE(font.pixelSize(), 48);
        QVERIFY(font.bold());
    }
    // Hidden selection without the focus: the inactive highlight is the background.
    QCOMPARE(area.palette().color(QPalette::Inactive, QPalette::Highlight), QColor(200, 210, 220));
}

void TestTextArea::textWithoutSpacesWrapsAnywhere()
{
    // A megabyte without a space must not take minutes to lay out.
    TextArea area;
    area.resize(500, 400);
    area.show();
    const QString run(1'000'000, u'x');
    area.setText(run + u"\rSome words."_s);
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
    // The offset is the end of the run. More than 1000 displayed lines shows that the run was
    // really broken to fit the width and not left as one long line.
    QVERIFY(area.LineNumAtCharPos(run.size()) > 1000);

    // Editing another paragraph keeps it; removing the run brings words back.
    area.setSelStart(run.size() + 1);
    // Offset run.size() is the line break, so one further on is the start of "Some words." and the
    // long run itself is not touched.
    area.setSelText(u"More "_s);
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
    area.setSelStart(0);
    area.setSelLength(run.size());
    area.setSelText(u"start"_s);
    QCOMPARE(area.Text(), u"start\rMore Some words."_s);
    // With the run replaced by "start" no overlong word is left, so wrapping must go back to
    // preferring word boundaries.
    QCOMPARE(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
}

// Covers both a null pointer and mime data without any format. The spy is there because an
// insertion of nothing would leave the text alike but could still report a change.
void TestTextArea::pasteOfNothingDoesNothing()
{
    TextArea area;
    area.setText(u"keep"_s);
    QSignalSpy changes(&area, &TextArea::TextChange);
    area.insertFromMimeData(nullptr);
    QMimeData empty;
    area.insertFromMimeData(&empty);
    QCOMPARE(area.Text(), u"keep"_s);
    QCOMPARE(changes.size(), 0);
}

// A paste starts with room for three characters and a key with room for none. The selected
// characters are replaced, so they add to the room: four pasted over one selected come to 3 + 1
// and just fit.
void TestTextArea::textStopsAtTheLongestTheEditorTakes_data()
{
    QTest::addColumn<QString>("how"); // paste, key
    QTest::addColumn<QString>("incoming");
    QTest::addColumn<qint64>("selected"); // characters selected at the end
    QTest::addColumn<bool>("taken");

    QTest::newRow("paste up to the limit") << u"paste"_s << u"abc"_s << qint64(0) << true;
    QTest::newRow("paste one past it") << u"paste"_s << u"abcd"_s << qint64(0) << false;
    QTest::newRow("paste over a selection") << u"paste"_s << u"abcd"_s << qint64(1) << true;
    // A pasted CR LF is one line break.
    QTest::newRow("paste of line breaks") << u"paste"_s << u"a\r\nb"_s << qint64(0) << true;
    QTest::newRow("key at the limit") << u"key"_s << u"x"_s << qint64(0) << false;
    QTest::newRow("key over a selection") << u"key"_s << u"x"_s << qint64(1) << true;
    // A Tab is typed text like a letter, though not a printable one.
    QTest::newRow("Tab at the limit") << u"key"_s << u"\t"_s << qint64(0) << false;
    QTest::newRow("Tab over a selection") << u"key"_s << u"\t"_s << qint64(1) << true;
}

void TestTextArea::textStopsAtTheLongestTheEditorTakes()
{
    QFETCH(QString, how);
    QFETCH(QString, incoming);
    QFETCH(qint64, selected);
    QFETCH(bool, taken);

    TextArea area;
    // Three characters short of the limit; a key comes when it is reached.
    const qint64 room = how == u"key" ? 0 : 3;
    QString text(TextLimit::LongestText - room, u'a');
    // Turns every 61st character into a line break, giving lines of 60 letters, so the area
    // doesn't have to lay out one enormous word. The breaks replace letters, so the length stays
    // as computed.
    for (qsizetype i = 60; i < text.size(); i += 61)
        text[i] = u'\r';
    area.setText(text);
    // Selects the last characters of the text. With none selected this puts the caret at the very
    // end, where the paste or key then goes.
    area.setSelStart(area.TextLength() - selected);
    area.setSelLength(selected);
    // Both spies start after setText, so filling the area is not counted.
    QSignalSpy refused(&area, &TextArea::InsertRefused);
    QSignalSpy changes(&area, &TextArea::TextChange);

    if (how == u"paste") {
        QMimeData data;
        data.setText(incoming);
        area.insertFromMimeData(&data);
    } else {
        QTest::keyClicks(&area, incoming);
    }

    QCOMPARE(changes.isEmpty(), !taken);
    // A refused paste is announced once. A refused key is dropped without the signal, so the count
    // stays 0 for it.
    QCOMPARE(refused.size(), how == u"paste" && !taken ? 1 : 0);
    QVERIFY(area.TextLength() <= TextLimit::LongestText);
    // Backspace still takes away at the limit.
    QTest::keyClick(&area, Qt::Key_Backspace);
    QVERIFY(area.TextLength() < TextLimit::LongestText);
}

void TestTextArea::manyShortLinesShareParagraphs()
{
    // A word list: far more lines than paragraphs the document should keep.
    QStringList lines;
    for (int i = 0; i < 30'000; ++i)
        lines.append(u"w%1"_s.arg(i));
    const QString text = lines.join(u"\r\n"_s);
    const QString expected = lines.join(u'\r');
    TextArea area;
    area.resize(400, 300);
    area.setText(text);
    // 30,000 lines in fewer than 1000 paragraphs means more than 30 lines to a paragraph on
    // average.
    QVERIFY2(area.document()->blockCount() < 1000,
             qPrintable(QString::number(area.document()->blockCount())));

    // Every line break is still one CR, wherever the text is read from.
    QCOMPARE(area.Text(), expected);
    QCOMPARE(area.TextLength(), expected.size());
    const qint64 line1000 = expected.indexOf(u"w1000\r"_s);
    // "w1000" is five characters long, so the character five further on is its line break. It must
    // read as CR even where the break lies inside a shared paragraph.
    QCOMPARE(area.characterAt(line1000 + 5), u"\r"_s);
    area.setSelStart(line1000);
    // Twelve characters are "w1000", CR, "w1001" and CR, so the selection takes in two breaks.
    area.setSelLength(12);
    QCOMPARE(area.SelText(), expected.mid(line1000, 12));
    // Scrolling to a line's number shows that line at the top.
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    area.setScrollPosition(area.LineNumAtCharPos(line1000 + 2));
    // The document position equals the offset in Text, which holds only while each break takes up
    // exactly one position in the document as well.
    QCOMPARE(area.cursorForPosition(QPoint(2, 2)).position(), line1000);

    // Text added later is kept the same way, and a typed line break is one CR.
    area.setSelLength(0);
    // The selection was emptied first, so this inserts before "w1000" and replaces nothing. The
    // caret ends up behind the inserted text, which is where the Return below adds its break.
    area.setSelText(lines.join(u'\r'));
    QTest::keyClick(&area, Qt::Key_Return);
    QCOMPARE(area.Text(), expected.left(line1000) + expected + u'\r' + expected.mid(line1000));
    QVERIFY(area.document()->blockCount() < 2000);
}

void TestTextArea::aPasteOfManyLinesIsKeptAsAnOpenedText_data()
{
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<QString>("how"); // clipboard, mime data
    QTest::addColumn<QString>("around"); // the text the paste goes into, at «|»

    QTest::newRow("LF, into nothing") << u"\n"_s << u"clipboard"_s << u"|"_s;
    // The bar only marks the caret and is taken out before the text is set. Here the paste lands
    // at offset 10, in the middle of a line with text on both sides.
    QTest::newRow("CR LF, into a story") << u"\r\n"_s << u"clipboard"_s << u"Once\rupon | time"_s;
    QTest::newRow("CR, dropped or pasted") << u"\r"_s << u"mime data"_s << u"end|"_s;
}

void TestTextArea::aPasteOfManyLinesIsKeptAsAnOpenedText()
{
    QFETCH(QString, lineBreak);
    QFETCH(QString, how);
    QFETCH(QString, around);

    // A word list of short lines, as a child might copy from a web page.
    QStringList lines;
    for (int i = 0; i < 30'000; ++i)
        lines.append(u"w%1"_s.arg(i % 500));
    const qsizetype at = around.indexOf(u'|');
    const QString before = around.left(at);
    const QString after = around.mid(at + 1);

    // The yardstick: the same final text given to setText in one go. The pasted area is compared
    // with it in both text and number of paragraphs.
    TextArea opened;
    opened.resize(400, 300);
    opened.setText(before + lines.join(u'\r') + after);

    TextArea area;
    area.resize(400, 300);
    area.setText(before + after);
    area.setSelStart(at);
    QSignalSpy changes(&area, &TextArea::TextChange);
    if (how == u"clipboard") {
        QGuiApplication::clipboard()->setText(lines.join(lineBreak));
        // This row goes the whole way through the clipboard and paste(); the other branch hands
        // the mime data over directly. Both have to give the same result.
        area.paste();
    } else {
        QMimeData data;
        data.setText(lines.join(lineBreak));
        area.insertFromMimeData(&data);
    }

    // However many lines come in, the paste is reported as one change.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(area.Text(), opened.Text());
    // The paragraphs the document keeps, as if the whole had been opened;
    // a line break just before the paste may end one run of lines sooner.
    QVERIFY2(std::abs(area.document()->blockCount() - opened.document()->blockCount()) <= 1,
             qPrintable(u"%1 paragraphs, opened %2"_s.arg(area.document()->blockCount())
                            .arg(opened.document()->blockCount())));
    QVERIFY(area.document()->blockCount() < 1000);
    // The caret stands right after the pasted text. The distance is measured with CR breaks, so a
    // pasted CR LF moves it by one, not two.
    QCOMPARE(area.SelStart(), at + lines.join(u'\r').size());
    QCOMPARE(area.SelLength(), 0);

    // Read-only, nothing comes in.
    area.setReadOnlyState(true);
    QMimeData more;
    more.setText(u"more\nlines"_s);
    area.insertFromMimeData(&more);
    QCOMPARE(area.Text(), opened.Text());
}

void TestTextArea::anAidPaintsOverTheTextAndTakesKeysOnlyWhileItTakesThem()
{
    TextArea area;
    area.resize(300, 200);
    area.setText(u"one\rtwo"_s);
    area.setSelStart(3);
    int keyDowns = 0;
    // The comma counts the key and then returns false, so this handler never swallows anything and
    // keyDowns shows which keys got as far as it.
    area.setKeyDownHandler([&](QKeyEvent *) { return ++keyDowns, false; });
    auto *first = new CornerAid(area, Qt::red);
    auto *second = new CornerAid(area, Qt::blue);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    // Over the text, in the order the aids attached.
    area.viewport()->repaint();
    QCOMPARE(area.viewport()->grab().toImage().pixelColor(2, 2), QColor(Qt::blue));
    delete second;
    area.viewport()->repaint();
    QCOMPARE(area.viewport()->grab().toImage().pixelColor(2, 2), QColor(Qt::red));

    // Not taking keys, an aid costs a key nothing and sees none.
    QTest::keyClicks(&area, u"s"_s);
    QTest::keyClick(&area, Qt::Key_Escape);
    QCOMPARE(area.Text(), u"ones\rtwo"_s);
    QVERIFY(first->keysSeen.isEmpty());

    // Taking keys, it sees each before the area acts: the keys it takes go
    // no further, the others on as ever.
    first->setTakingKeys(true);
    QSignalSpy changes(&area, &TextArea::TextChange);
    QSignalSpy typed(&area, &TextArea::Typed);
    // The keys pressed before the aid took keys may have been counted, so the count starts again
    // here.
    keyDowns = 0;
    QTest::keyClick(&area, Qt::Key_Down);
    QTest::keyClick(&area, Qt::Key_Escape);
    // Keys the aid takes must not even reach the key-down handler, so the aid comes before it.
    QCOMPARE(keyDowns, 0);
    QCOMPARE(changes.size(), 0);
    QTest::keyClicks(&area, u"!"_s);
    QCOMPARE(area.Text(), u"ones!\rtwo"_s);
    QCOMPARE(keyDowns, 1);
    QCOMPARE(typed.size(), 1);
    // The exclamation mark is in the list although it was typed: the aid saw it first, let it
    // through, and then the handler and the text each got it once.
    QCOMPARE(first->keysSeen, (QList<int>{Qt::Key_Down, Qt::Key_Escape, Qt::Key_Exclam}));

    first->setTakingKeys(false);
    first->keysSeen.clear();
    area.setSelStart(0);
    QTest::keyClick(&area, Qt::Key_Down);
    QVERIFY(first->keysSeen.isEmpty());
    // The text is now "ones!", CR, "two", so the second line starts at offset 6. Down from offset
    // 0 lands there, which shows the area moves its own caret again.
    QCOMPARE(area.SelStart(), 6);

    delete first;
    area.viewport()->repaint();
    // With both aids gone nothing is painted over the corner, and the plain background shows.
    QCOMPARE(area.viewport()->grab().toImage().pixelColor(2, 2), QColor(Qt::white));
}

void TestTextArea::aidsMarksGoTogetherAndChangeNothing()
{
    TextArea area;
    area.setText(u"one twoo three"_s);
    QSignalSpy changes(&area, &TextArea::TextChange);
    // Watches the document itself, which would report a change if the marks were applied as
    // formatting to the text.
    QSignalSpy contents(area.document(), &QTextDocument::contentsChange);
    auto *spelling = new CornerAid(area, Qt::red);
    auto *other = new CornerAid(area, Qt::blue);

    spelling->setMarks({underline(area, 4, 8)});
    other->setMarks({underline(area, 0, 3), underline(area, 9, 14)});
    // Setting marks again replaces the aid's earlier ones instead of adding to them: one from this
    // aid and two from the other make three.
    spelling->setMarks({underline(area, 4, 8)});
    QCOMPARE(area.extraSelections().size(), 3);
    // The aid attached first has its marks first in the list, even though it was the last to set
    // them.
    QCOMPARE(area.extraSelections().constFirst().cursor.selectedText(), u"twoo"_s);
    // For the eye only: no change of the text, no entry for the history.
    QCOMPARE(changes.size(), 0);
    QCOMPARE(contents.size(), 0);
    QCOMPARE(area.Text(), u"one twoo three"_s);

    // An aid that goes takes its marks with it.
    delete other;
    QCOMPARE(area.extraSelections().size(), 1);
    spelling->setMarks({});
    QVERIFY(area.extraSelections().isEmpty());
}

// The moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestTextArea)
#include "test_textarea.moc"
