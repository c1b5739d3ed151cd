// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// Lower-cases character by character, so the length stays the same.
QString lowerCased(QStringView text);
void lowerCaseInPlace(QString &text);

// One word list as read: its lines in order, each also lower-cased, and a
// table to find a lower-cased word at once. Blank lines are left out: no word
// and no prefix of one can equal them.
class WordList final
{
public:
    WordList() = default;
    // Accepts the line ends a file may hold: LF, CR LF and CR.
    explicit WordList(QString text);

    qsizetype size() const { return qsizetype(m_lines.size()); }
    QStringView line(qsizetype i) const;
    QStringView loweredLine(qsizetype i) const;
    bool containsLowered(QStringView loweredWord) const;

private:
    struct Line
    {
        quint32 offset;
        quint32 length;
    };

    void buildTable() const;

    QString m_text;
    QString m_lowered;
    std::vector<Line> m_lines;
    // Made at the first lookup: the suggestion search never needs it.
    mutable std::vector<quint32> m_slots; // line index + 1; 0 is a free slot
};
