// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <deque>

// The editor's multi-step undo: a list of whole texts, the oldest first, with
// the empty base entry at position 0 that is never restored or removed.
//
// Only the newest entry is held whole. Each older one is kept as the span
// that differs from the entry after it, so a history of thousands of key
// presses in a long story costs little more than the text itself; the texts
// that come back, and their order, are the same as with whole copies.
class UndoHistory final
{
public:
    // Entries, the base entry included.
    qsizetype size() const { return qsizetype(m_older.size()) + 1; }
    // Undo is possible from two entries on.
    bool canUndo() const { return size() >= 2; }

    void append(const QString &text);
    // Removes the newest entry and gives it back; only when canUndo().
    QString takeLast();
    // Back to the base entry alone.
    void clear();

    // Bytes held for the entries' characters.
    qsizetype heldBytes() const;

private:
    // How entry k is made from entry k + 1: its first `prefix` and last
    // `suffix` characters, with `middle` between them.
    struct Step
    {
        qsizetype prefix = 0;
        qsizetype suffix = 0;
        QString middle;
    };

    std::deque<Step> m_older; // m_older[k] rebuilds entry k from entry k + 1
    QString m_newest;          // the base entry's empty text while size() is 1
};
