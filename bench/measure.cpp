// SPDX-License-Identifier: GPL-3.0-or-later
#include "measure.h"

#include "firstframe.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <chrono>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

// In the child between fork and exec: the write end of the pipe stays open
// across exec and its number goes into the environment; output goes to the log.
[[noreturn]] void execProbe(const std::string &program, int writeFd, const StartupOptions &options)
{
    // The loop runs before the descriptor and output changes, so a value in options.environment
    // with the probe's descriptor variable name is overwritten by the setenv on the pipe below.
    const int outputFd = options.outputFd;
    for (const auto &[name, value] : options.environment)
        setenv(name.c_str(), value.c_str(), 1);
    // pipe2 gave both ends FD_CLOEXEC. Clearing it on the write end, in the child only, lets the
    // probe inherit that end, while the read end still closes at exec.
    const int flags = fcntl(writeFd, F_GETFD);
    fcntl(writeFd, F_SETFD, flags & ~FD_CLOEXEC);
    // The probe finds its end of the pipe by number through this variable; for example, a writeFd
    // of 4 sets it to "4".
    setenv(FirstFrameFdVariable, std::to_string(writeFd).c_str(), 1);
    const int output = outputFd >= 0 ? outputFd : open("/dev/null", O_WRONLY);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // The probe gets no arguments beyond its own path as argv[0]. If exec fails the child exits
    // with 127, the parent reads end-of-file on the pipe, and it reports no first frame.
    execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
    _exit(127);
}

// Reads the probe's one line; empty if the program ended or the time ran out.
std::string readLine(int fd, std::chrono::milliseconds timeout)
{
    std::string line;
    // The deadline is absolute, and the time left is recomputed on every pass, so partial reads
    // cannot stretch the wait. With a 30000 ms timeout and 1 s already spent, poll gets 29000 ms.
    const long long deadline = monotonicNanoseconds() + timeout.count() * 1'000'000LL;
    char buffer[64];
    while (line.find('\n') == std::string::npos) {
        const long long left = (deadline - monotonicNanoseconds()) / 1'000'000LL;
        pollfd request{fd, POLLIN, 0};
        if (left <= 0 || poll(&request, 1, int(left)) <= 0)
            return {};
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A read of 0 means every write end is closed: the probe ended before it finished its
        // line.
        if (got <= 0)
            return {};
        line.append(buffer, size_t(got));
    }
    // Anything after the first newline is dropped.
    return line.substr(0, line.find('\n'));
}

// A "VmRSS:   12345 kB" line of /proc/PID/status, in MiB; 0 if missing.
double statusMiB(pid_t pid, const std::string &field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind(..., 0) matches only at the start of the line. The appended ':' keeps "VmRSS" from
        // matching a longer field name. "VmRSS:   12345 kB" gives 12345 / 1024 ≈ 12.06 MiB.
        if (line.rfind(field + ':', 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            double kib = 0;
            value >> kib;
            return kib / 1024.0;
        }
    }
    // Also 0 when the file cannot be opened because the process has already been reaped.
    return 0;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    // Reaping the child leaves no zombie behind. The wait is retried only when a signal interrupts
    // it.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

std::optional<StartupSample> measureStartup(const std::string &program, const StartupOptions &options,
                                            std::string &error)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return std::nullopt;
    }
    // The clock is read before fork, so the cost of fork and exec counts in firstFrameMs.
    const long long started = monotonicNanoseconds();
    const pid_t pid = fork();
    if (pid == 0)
        execProbe(program, fds[1], options);
    // The parent must drop its copy of the write end at once. Otherwise readLine never sees
    // end-of-file when the probe dies early and waits out the whole timeout.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        error = std::string("fork: ") + std::strerror(errno);
        return std::nullopt;
    }

    const std::string line = readLine(fds[0], options.timeout);
    close(fds[0]);
    if (line.empty()) {
        // The probe is also stopped when it has already ended, which reaps it.
        stop(pid);
        error = program + " showed no first frame";
        return std::nullopt;
    }

    StartupSample sample;
    std::istringstream fields(line);
    long long frameAt = 0;
    long long cpuUsed = 0;
    // The line holds two integers in nanoseconds: the monotonic time of the first frame and the
    // CPU time used until then. A field that is missing or unreadable stays 0.
    fields >> frameAt >> cpuUsed;
    // Both times come from the same monotonic clock. For example, a start at 1,000,000,000 and a
    // frame at 1,250,000,000 give 250 ms.
    sample.firstFrameMs = double(frameAt - started) / 1e6;
    sample.firstFrameCpuMs = double(cpuUsed) / 1e6;
    std::this_thread::sleep_for(options.settle);
    sample.residentMiB = statusMiB(pid, "VmRSS");
    sample.peakResidentMiB = statusMiB(pid, "VmHWM");
    stop(pid);
    // statusMiB returns 0 when the status file or field is gone, which is taken to mean the probe
    // ended during the settle wait.
    if (sample.residentMiB == 0) {
        error = program + " ended before its memory was read";
        return std::nullopt;
    }
    return sample;
}

} // namespace bench
