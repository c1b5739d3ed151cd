// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's windows were laid out for a sans-serif of Arial's widths;
// wider desktop fonts would cut "Speaking Speed:" short. Makes Liberation
// Sans, which has Arial's widths, the application's font where it is
// installed. Call it once the application object exists.
void useProgramFont();
