// SPDX-License-Identifier: GPL-3.0-or-later
// The tutor exactly as the brenvola program starts it, with the start-up
// benchmark's probe on the main window.

#include "firstframe.h"
#include "startup.h"

int main(int argc, char *argv[])
{
    return runTutor(argc, argv, [](QWidget &window) { bench::reportFirstFrame(window); });
}
