// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as data: its pages and the work sheet.

#include "layout.h"

#include <span>

namespace app {

// What a component of the table is to the main window, which binds the
// events of each role to its handlers.
struct Role
{
    enum : int {
        None,
        MultiplicandCell,
        MultiplierCell,
        ProductCell,
        TensLabel,
        Answer,
        Ring,
        Guide,
        Rule,
        WorkPage,
        ProgressPage,
    };
};

const ui::WindowLayout &mainWindowLayout();
std::span<const ui::Component> mainComponents();

} // namespace app
