// SPDX-License-Identifier: GPL-3.0-or-later
#include "elastic/elasticcontrolkind.h"

#include "elastic/elasticcontroltype.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <array>

namespace ElasticControlKind {

namespace {

// Sorts widgets into kind codes with a table of type tests. of() walks the table and returns the
// code of the first test that passes, while is() looks up the row of one code and runs that test
// alone. Both read the control's present state and keep nothing, so a code recorded earlier can be
// checked again later.
template<typename... Widgets> bool isAnyOf(const QObject *control)
{
    // qobject_cast accepts subclasses too, so a QListWidget counts as a QListView. It gives null
    // for a null control, which therefore matches nothing.
    return (... || (qobject_cast<const Widgets *>(control) != nullptr));
}

bool isEditableComboBox(const QObject *control)
{
    const auto *combo = qobject_cast<const QComboBox *>(control);
    // Editability can change at run time: a combo box recorded as ComboBox fails is() for that
    // code once it is made read-only, and passes as PopupMenu instead.
    return combo && combo->isEditable();
}

bool isPopupMenu(const QObject *control)
{
    const auto *combo = qobject_cast<const QComboBox *>(control);
    return combo && !combo->isEditable();
}

// Qt has no data control.
bool isDataControl(const QObject *)
{
    return false;
}

struct Kind
{
    int type;
    bool (*matches)(const QObject *);
};

// In code order: the first match wins.
const std::array kinds{
    Kind{ElasticControlType::BevelButton, isAnyOf<QToolButton>},
    Kind{ElasticControlType::CheckBox, isAnyOf<QCheckBox>},
    Kind{ElasticControlType::ComboBox, isEditableComboBox},
    Kind{ElasticControlType::DataControl, isDataControl},
    Kind{ElasticControlType::TextField, isAnyOf<QLineEdit, QTextEdit, QPlainTextEdit>},
    Kind{ElasticControlType::GroupBox, isAnyOf<QGroupBox>},
    // Not QAbstractItemView: tree and table views are no list boxes.
    Kind{ElasticControlType::ListBox, isAnyOf<QListView>},
    Kind{ElasticControlType::PopupMenu, isPopupMenu},
    Kind{ElasticControlType::PushButton, isAnyOf<QPushButton>},
    Kind{ElasticControlType::RadioButton, isAnyOf<QRadioButton>},
    Kind{ElasticControlType::Label, isAnyOf<QLabel>},
    Kind{ElasticControlType::TabPanel, isAnyOf<QTabWidget>},
};

} // namespace

int of(const QObject *control)
{
    for (const Kind &kind : kinds) {
        if (kind.matches(control))
            return kind.type;
    }
    // A null control ends up here as well.
    return ElasticControlType::Other;
}

bool is(const QObject *control, int type)
{
    for (const Kind &kind : kinds) {
        if (kind.type == type)
            return kind.matches(control);
    }
    // Other has no row in the table, so it is settled here: any control passes, even a QLabel that
    // of() would call Label, but null does not. A code without a row, such as 12, gives false.
    return type == ElasticControlType::Other && control != nullptr;
}

} // namespace ElasticControlKind
