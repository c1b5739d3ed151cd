// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the precompiled Qt headers that the project's targets reuse.
