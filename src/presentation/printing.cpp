// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/printing.h"

#include "platform/dialogs.h"
#include "platform/textarea.h"
#include "presentation/windowprintdialog.h"
#include "settings/editorsettings.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Used when the print font window was closed by the system before any size
// was chosen: the size the window itself offers.
constexpr int fallbackPrintFontSize = 12;

// One block of text per page: the page less one inch across and down, in
// printer dots, at the top left of the printable area. The page is measured
// in 96ths of an inch (its full size, whatever the margins), so the block is
// resolution × (page − 96) / 96. A block larger than the printable area is
// cut down to it, so that the text wraps and flows instead of being clipped
// at the paper's edge.
QSizeF blockSize(const QPrinter &printer)
{
    const QRect page = printer.pageLayout().fullRectPixels(96);
    const QSize printable = printer.pageRect(QPrinter::DevicePixel).toRect().size();
    QSize block(int(printer.logicalDpiX() * ((page.width() - 96) / 96.0)),
                int(printer.logicalDpiY() * ((page.height() - 96) / 96.0)));
    // A page of an inch or less has no such block: use what can be printed.
    if (block.isEmpty())
        block = printable;
    return block.boundedTo(printable);
}

// Lines go onto a page while they fit in its block, and a page ends only
// before a line that does not, so no line is cut in two and no page is blank.
// A line taller than the whole block gets a page of its own, cut off below.
void printText(QPrinter &printer, const QString &text, const QFont &plainFont,
               ReadingAids::Spacing spacing)
{
    const QSizeF block = blockSize(printer);
    if (block.isEmpty())
        return;

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDocumentMargin(0);
    // The page is set as the screen is, at the print size: the word
    // spacing reckoned in the printer's dots.
    const QFont font = ReadingAids::spaced(plainFont, spacing,
                                           plainFont.pointSizeF() * printer.logicalDpiY() / 72.0);
    document.setDefaultFont(font);
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrapping);
    document.setPlainText(text);
    if (const qreal lineHeight = ReadingAids::steps(spacing).lineHeight; lineHeight != 1.0) {
        QTextBlockFormat lines;
        lines.setLineHeight(lineHeight * 100, QTextBlockFormat::ProportionalHeight);
        QTextCursor all(&document);
        all.select(QTextCursor::Document);
        all.mergeBlockFormat(lines);
    }
    document.setTextWidth(block.width());

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Black on white paper, whatever colours the screen shows.
    painter.setPen(Qt::black);
    painter.setClipRect(QRectF(QPointF(0, 0), block));
    double pageTop = 0;
    for (QTextBlock paragraph = document.begin(); paragraph.isValid();
         paragraph = paragraph.next()) {
        const QPointF at = document.documentLayout()->blockBoundingRect(paragraph).topLeft();
        const QTextLayout *lines = paragraph.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = at.y() + line.y();
            if (top > pageTop && top + line.height() - pageTop > block.height()) {
                printer.newPage();
                painter.setClipRect(QRectF(QPointF(0, 0), block));
                pageTop = top;
            }
            line.draw(&painter, at - QPointF(0, pageTop));
        }
    }
}

} // namespace

Printing::Printing(Window window)
    : m_window(window)
{}

void Printing::PrintMemo()
{
    // Laid out at the printer's own resolution rather than the screen's.
    QPrinter printer(QPrinter::HighResolution);
    {
        int size = m_window.settings.PrintFontSize();
        WindowPrintDialog sizeWindow(size, &m_window.window);
        sizeWindow.exec();
        m_window.settings.setPrintFontSize(size);
    }
    if (!m_window.dialogs.pageSetup(&m_window.window, printer))
        return;
    if (!m_window.dialogs.printDialog(&m_window.window, printer))
        return;

    // An empty story prints one blank sheet, so the child sees that Print worked.
    const TextArea &memo = m_window.EditFieldMemo;
    QFont font = memo.font();
    const int size = m_window.settings.PrintFontSize();
    font.setPointSize(size > 0 ? size : fallbackPrintFontSize);
    printText(printer, memo.toPlainText(), font, memo.spacing());
}
