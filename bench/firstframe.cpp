// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframe.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <ctime>
#include <string>

#include <unistd.h>

namespace bench {

namespace {

// std::clock() is the CPU time of the whole process.
long long cpuNanoseconds()
{
    return static_cast<long long>(std::clock()) * (1'000'000'000LL / CLOCKS_PER_SEC);
}

// Watches the window for its first paint event. The window is painted first,
// then its children, then the frame is handed to the display, all while one
// event is handled; a zero timer started at the first paint fires after that.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(QWidget &window, int fd, bool quit)
        : QObject(&window)
        , m_fd(fd)
        , m_quit(quit)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report()
    {
        if (m_fd >= 0) {
            const std::string line = std::to_string(monotonicNanoseconds()) + ' '
                + std::to_string(cpuNanoseconds()) + '\n';
            // The driver reads one short line; a failed write only costs it the run.
            [[maybe_unused]] const ssize_t written = ::write(m_fd, line.data(), line.size());
            ::close(m_fd);
        }
        if (m_quit)
            QCoreApplication::quit();
        deleteLater();
    }

    int m_fd;
    bool m_quit;
};

} // namespace

void reportFirstFrame(QWidget &window)
{
    bool ok = false;
    int fd = qEnvironmentVariableIntValue(FirstFrameFdVariable, &ok);
    if (!ok || fd < 0)
        fd = -1;
    const bool quit = qEnvironmentVariableIsSet(FirstFrameQuitVariable);
    if (fd >= 0 || quit)
        new FirstFrameWatch(window, fd, quit);
}

} // namespace bench
