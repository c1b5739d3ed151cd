// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/listbox.h"

#include <QListWidget>

namespace ListBox {

int ListIndex(const QListWidget &list)
{
    // The selected row is the list's value, whether or not it is also the
    // current one (assistive technologies select without moving the current row).
    const QList<QListWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

QString Text(const QListWidget &list)
{
    const int row = ListIndex(list);
    return row < 0 ? QString() : list.item(row)->text();
}

} // namespace ListBox
