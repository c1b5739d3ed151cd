// SPDX-License-Identifier: GPL-3.0-or-later
#include "readablewhole.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

// The text as drawn: the access key's "&" is not shown, "&&" shows one.
QString shownText(QString text)
{
    // Doubled ampersands are parked as U+0001 first, so that removing the single ones cannot take
    // them: "A&&B &C" becomes "A\x01B C" and then "A&B C".
    text.replace(u"&&"_s, u"\x01"_s);
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The room a control gives its caption.
QRect captionRoom(const QWidget &control)
{
    // The frame and padding of a push button belong to its style, so the style is asked what is
    // left for the caption.
    if (const auto *button = qobject_cast<const QPushButton *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // The style leaves the indicator out of this rectangle, so only the part beside the tick box
    // counts as room.
    if (const auto *box = qobject_cast<const QCheckBox *>(&control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        return box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    }
    if (const auto *label = qobject_cast<const QLabel *>(&control)) {
        // An indent that was not set is negative and counts as none here: margin 2 with indent -1
        // takes 2 pixels from each side.
        const int margin = label->margin() + std::max(label->indent(), 0);
        return label->contentsRect().adjusted(margin, margin, -margin, -margin);
    }
    return control.contentsRect();
}

} // namespace

QStringList captionsCutShort(const QWidget &window)
{
    QStringList cut;
    for (const QWidget *control : window.findChildren<const QWidget *>()) {
        // Visibility is judged relative to the window, so controls hidden inside it are skipped
        // even when the window itself is not on screen.
        if (!control->isVisibleTo(&window))
            continue;
        QString text;
        bool wraps = false;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            // Rich text is reduced to what it displays, because its tags would otherwise be
            // measured as letters.
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
                QTextDocument document;
                document.setHtml(label->text());
                text = document.toPlainText();
            } else {
                text = label->text();
            }
            text = shownText(text);
            wraps = label->wordWrap();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            text = shownText(button->text());
        }
        // Widgets that are neither label nor button leave the text empty and drop out here, as do
        // labels holding only a picture.
        if (text.trimmed().isEmpty())
            continue;

        const QRect room = captionRoom(*control);
        const QFontMetrics metrics(control->font());
        // Wrapped text is laid out in the width it really has, so overflow shows up as height: two
        // lines of 15 pixels need 30 and fail in a room 20 high. Unwrapped text gets a practically
        // unlimited rectangle, so its full width is measured.
        const QRect needed =
            wraps ? metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                         Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text)
                  : metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop,
                                         text);
        if (needed.width() > room.width() || needed.height() > room.height()) {
            cut.append(u"%1: \"%2\" needs %3×%4, has %5×%6"_s.arg(control->objectName(), text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height()));
        }
    }
    return cut;
}
