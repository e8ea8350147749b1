// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

// Starts the tutor as the desktop does: the application object and its
// names, the main window shown, then the event loop until the window closes.
// beforeShow may look at the window before it is first shown; the start-up
// benchmark uses it to learn when the first frame is painted, and the
// program itself passes nothing.
int runTutor(int &argc, char **argv, const std::function<void(QWidget &window)> &beforeShow = {});
