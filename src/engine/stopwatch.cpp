// SPDX-License-Identifier: GPL-3.0-or-later
#include "stopwatch.h"

namespace engine {

void Stopwatch::start(Time now)
{
    m_counted = Time{0};
    m_since = now;
}

void Stopwatch::resume(Time now, Time counted)
{
    m_counted = counted;
    m_since = now;
}

// A call that repeats the present state returns at once: letting a second true through would add
// the running stretch to m_counted, and the next stop would count that stretch again.
void Stopwatch::setCounting(bool counting, Time now)
{
    if (counting == m_counting)
        return;
    if (m_counting)
        m_counted += now - m_since;
    else
        m_since = now;
    m_counting = counting;
}

Stopwatch::Time Stopwatch::elapsed(Time now) const
{
    return m_counting ? m_counted + (now - m_since) : m_counted;
}

} // namespace engine
