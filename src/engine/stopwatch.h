// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace engine {

// The time an exercise takes: it counts only while the pupil can work on
// the sheet, not while another page or a menu stands in front of it. The
// caller hands in the time of its own monotonic clock.
class Stopwatch
{
public:
    using Time = std::chrono::milliseconds;

    // From zero, counting at once if the sheet can be worked on.
    void start(Time now);
    // Going on from a time counted before, counting at once if the sheet can
    // be worked on.
    void resume(Time now, Time counted);
    // Whether the sheet can be worked on now.
    void setCounting(bool counting, Time now);
    Time elapsed(Time now) const;

private:
    bool m_counting = true;
    Time m_counted{0};
    Time m_since{0}; // when the present stretch of counting began
};

} // namespace engine
