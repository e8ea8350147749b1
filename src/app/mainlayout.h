// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window as data: its pages, the work sheet and the menu.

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

// What a menu item does when it is chosen.
struct Command
{
    enum : int {
        None,
        ShowStory,
        ShowWork,
        ShowAbout,
        ShowHelp,
        ToggleAnswer,
        ToggleGuide,
        NewExercise,
        ClearSheet,
        ShowProgress,
        SaveProgress,
        OneDigit,
        TwoDigits,
        ThreeDigits,
        FourDigits,
        AllMultipliers,
        MultipliersZeroOneTwo,
        MultipliersFiveSixSeven,
        MultipliersThreeFour,
        MultipliersEightNine,
        WhatIGetWrong,
        English,
        German,
        French,
        Spanish,
        ZoomIn,
        ZoomOut,
        ActualSize,
    };
};

// The name of the page a command shows; nullptr for other commands.
const char *pageShownBy(int command);

const ui::WindowLayout &mainWindowLayout();
std::span<const ui::Component> mainComponents();
std::span<const ui::MenuItem> mainMenu();

} // namespace app
