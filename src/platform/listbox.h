// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QListWidget;
class QString;

// A list box as the program sees it: one selected row or none.
namespace ListBox {

// The selected row, -1 when none is selected.
int ListIndex(const QListWidget &list);
// The text of the selected row, empty when none is selected.
QString Text(const QListWidget &list);

} // namespace ListBox
