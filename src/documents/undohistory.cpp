// SPDX-License-Identifier: GPL-3.0-or-later
#include "documents/undohistory.h"

#include <algorithm>

// Keeps the newest text whole and rebuilds older ones from it, one step back at a time. append()
// stores what the former text had between the start and the end it shares with the new one;
// takeLast() puts that span back into the text it removes. A step fits only the entry right after
// it, so steps must come off in reverse order.
void UndoHistory::append(const QString &text)
{
    const QStringView from = text;
    const QStringView to = m_newest;
    const qsizetype most = std::min(from.size(), to.size());
    const auto firstDifference = std::mismatch(from.begin(), from.begin() + most, to.begin());
    const qsizetype prefix = firstDifference.first - from.begin();
    // The backward scan stops at the prefix, so the two never overlap: from "aa" to "aaa" the
    // prefix is 2 and the suffix 0.
    const auto lastDifference = std::mismatch(from.rbegin(), from.rend() - prefix, to.rbegin(),
                                              to.rend() - prefix);
    const qsizetype suffix = lastDifference.first - from.rbegin();

    m_older.push_back({prefix, suffix, m_newest.mid(prefix, to.size() - prefix - suffix)});
    m_newest = text;
}

QString UndoHistory::takeLast()
{
    Q_ASSERT(canUndo());
    QString last = std::move(m_newest);
    Step step = std::move(m_older.back());
    m_older.pop_back();
    m_newest = QStringView(last).first(step.prefix) + step.middle
               + QStringView(last).last(step.suffix);
    return last;
}

void UndoHistory::clear()
{
    m_older.clear();
    m_newest.clear();
    m_newest.squeeze();
}

qsizetype UndoHistory::heldBytes() const
{
    qsizetype bytes = m_newest.capacity() * qsizetype(sizeof(QChar));
    for (const Step &step : m_older)
        bytes += qsizetype(sizeof(Step)) + step.middle.capacity() * qsizetype(sizeof(QChar));
    return bytes;
}
