#include "platform/listbox.h"

#include <QListWidget>

namespace ListBox {

int ListIndex(const QListWidget &list)
{
    const QListWidgetItem *item = list.currentItem();
    return item && item->isSelected() ? list.row(item) : -1;
}

QString Text(const QListWidget &list)
{
    const int row = ListIndex(list);
    return row < 0 ? QString() : list.item(row)->text();
}

} // namespace ListBox
