// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The start-up benchmark's probe. A program under test calls it for its main
// window before showing the window; when the first frame has been painted and
// handed to the display, it writes one line to the file descriptor named by
// the environment variable BENCH_FIRST_FRAME_FD: the monotonic time
// (steady_clock) and the CPU time the process has used so far, both in
// nanoseconds. With BENCH_FIRST_FRAME_QUIT set the program then ends, so
// that its start-up can be profiled on its own, e.g.
//     BENCH_FIRST_FRAME_QUIT=1 xvfb-run valgrind --tool=callgrind build-bench/bench/tutor_probe
// Without either variable it does nothing, so the probe programs also run by
// hand.

#include <chrono>

class QWidget;

namespace bench {

inline constexpr char FirstFrameFdVariable[] = "BENCH_FIRST_FRAME_FD";
inline constexpr char FirstFrameQuitVariable[] = "BENCH_FIRST_FRAME_QUIT";

// The probe and the driver read the same clock: steady_clock is
// CLOCK_MONOTONIC on Linux, shared by all processes.
inline long long monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void reportFirstFrame(QWidget &window);

} // namespace bench
