// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

class QPlainTextEdit;

// Keeps very long text quick to lay out and to show: two costs of Qt's text
// layout that grow with a paragraph's length, and that ordinary stories
// never meet.
class LongText final
{
public:
    explicit LongText(QPlainTextEdit &editor)
        : m_editor(editor)
    {
    }

    // Before the text goes in: laying it out first would be the slow part.
    void prepareFor(QStringView incoming);
    // After any change of the document's text, from the offset on.
    void changed(int position, int charsAdded);

private:
    void setWrapAnywhere(bool anywhere);
    void keepLongParagraphsLaidOut(int position, int charsAdded);

    QPlainTextEdit &m_editor;
    bool m_wrapAnywhere = false;
};
