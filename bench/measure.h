// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One start-up of a probe program (tutor_probe or floor_probe): the time from
// just before the process is forked to its first frame on the display, and
// its resident memory a while later, read from /proc/PID/status.

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct StartupSample
{
    double firstFrameMs = 0;
    double firstFrameCpuMs = 0; // CPU time of the process until then
    double residentMiB = 0;     // VmRSS
    double peakResidentMiB = 0; // VmHWM
};

struct StartupOptions
{
    std::chrono::milliseconds settle{2000};  // from the first frame to reading the memory
    std::chrono::milliseconds timeout{30000}; // for the first frame
    int outputFd = -1;                        // the program's stdout and stderr; -1: /dev/null
    std::vector<std::pair<std::string, std::string>> environment; // set for the program, by name
};

// Starts the program, waits for its first frame, waits `settle`, reads its
// memory and ends it. On failure returns nothing and says why in `error`.
std::optional<StartupSample> measureStartup(const std::string &program, const StartupOptions &options,
                                            std::string &error);

} // namespace bench
