// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

// Which of the kinds of ElasticControlType a widget is.
namespace ElasticControlKind {

// The first kind the control matches, in code order; ElasticControlType::Other when none does.
int of(const QObject *control);

// Whether the control still is of the given kind, as a cast to that kind would tell.
bool is(const QObject *control, int type);

} // namespace ElasticControlKind
