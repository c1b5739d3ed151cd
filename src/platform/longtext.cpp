// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/longtext.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Qt wraps a run with no break opportunity in time that grows with the
// square of its length (a megabyte without a space takes minutes). Text with
// such a run is wrapped anywhere instead; no real word comes near this length.
constexpr qsizetype LongestWordWrappedAtWords = 1000;

bool hasOverlongRun(QStringView text)
{
    qsizetype run = 0;
    for (QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongestWordWrappedAtWords)
            return true;
    }
    return false;
}

} // namespace

void LongText::prepareFor(QStringView incoming)
{
    if (!m_wrapAnywhere && hasOverlongRun(incoming))
        setWrapAnywhere(true);
}

void LongText::changed(int position, int charsAdded)
{
    // Only the paragraphs touched by the change can have gained a long run;
    // losing one needs a look at the whole text.
    const QTextDocument *document = m_editor.document();
    const QTextBlock first = document->findBlock(position);
    const QTextBlock last = document->findBlock(position + charsAdded);
    bool overlong = false;
    for (QTextBlock b = first; b.isValid() && !overlong; b = b.next()) {
        overlong = b.length() > LongestWordWrappedAtWords && hasOverlongRun(b.text());
        if (b == last)
            break;
    }
    if (!overlong && m_wrapAnywhere)
        overlong = document->characterCount() > LongestWordWrappedAtWords
                   && hasOverlongRun(document->toRawText());
    if (overlong != m_wrapAnywhere)
        setWrapAnywhere(overlong);
    keepLongParagraphsLaidOut(position, charsAdded);
}

void LongText::setWrapAnywhere(bool anywhere)
{
    m_wrapAnywhere = anywhere;
    m_editor.setWordWrapMode(anywhere ? QTextOption::WrapAnywhere
                                      : QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void LongText::keepLongParagraphsLaidOut(int position, int charsAdded)
{
    // Qt drops a paragraph's shaped text once it is laid out, and shapes it
    // all again to find the caret: at every blink of the caret and every
    // paint. For a paragraph of a megabyte that kept a third of a core busy
    // while nothing happened. Long paragraphs keep theirs.
    constexpr int LongParagraph = 2000;
    const int end = position + charsAdded;
    for (QTextBlock block = m_editor.document()->findBlock(position);
         block.isValid() && block.position() <= end; block = block.next()) {
        if (block.length() > LongParagraph)
            block.layout()->setCacheEnabled(true);
    }
}
