// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks and prints them as one table: the tutor's start-up
// against the floor program's, taking turns in the same run, then the cost of
// a keystroke from bench_tutor's QBENCHMARKs. scripts/bench builds the
// programs and runs this under Xvfb. Targets are shown, never enforced.

#include "measure.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// parse fills these settings from name–value pairs on the command line. tutor, floor and
// keystrokes have no default and must be given.
struct Options
{
    std::string tutor;
    std::string floor;
    std::string keystrokes;
    std::string log = "/dev/null";
    std::string displayNote; // what serves the display, e.g. Xvfb
    std::string recordHome;  // XDG_DATA_HOME with a record of years of practice; empty: none
    // runs counts the measured rounds; warmups counts the rounds whose figures are discarded.
    int runs = 11;
    int warmups = 1;
    int settleMs = 2000;
    // Passed to the keystroke program as "-median N".
    int medianOf = 9;
};

struct Summary
{
    double median = 0;
    double min = 0;
    double max = 0;
};

// Sorts a copy of the values. An even count averages the two middle values, so {3,1,4,2} gives
// median 2.5, min 1, max 4. Callers pass only filled vectors: runs is at least 1, and the record
// rows are printed only when withRecord has figures.
Summary summarize(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

// The keystroke rows: bench_tutor's function, the row's label, how many
// keys one pass types.
struct KeystrokeRow
{
    const char *function;
    const char *label;
    int keys;
};

// Each function name must match the first field of the keystroke program's CSV lines. keys turns
// the figure per pass into a figure per key.
const KeystrokeRow KeystrokeRows[] = {
    {"multiplicandDigit", "multiplicand digit (3 keys + Esc)", 3},
    {"multiplierDigit", "multiplier digit, rule rewritten (+ Ctrl+A)", 2},
    {"rightProductDigit", "right product digit (set exercises, 5 keys)", 5},
    {"wrongProductDigit", "wrong product digit", 1},
    {"wholeExercise", "whole exercise, 11 keys, per key", 11},
};

// The re-layouts of the work page, from the same program: the row's label
// and how many re-layouts one pass makes.
const KeystrokeRow RelayoutRows[] = {
    {"zoomStep", "zoom step, 100 to 150 % and back (4 steps)", 4},
    {"fullScreen", "resize to 1920 x 1080 and back (2 layouts)", 2},
};

// Milliseconds per pass of each keystroke benchmark, by function.
using KeystrokeResults = std::map<std::string, double>;

// FirstFrameTarget and MemoryTarget bound the ratio of the tutor's median to the floor's median.
// KeystrokeTargetMs bounds the milliseconds per key.
constexpr double FirstFrameTarget = 1.3;
constexpr double MemoryTarget = 1.2;
constexpr double KeystrokeTargetMs = 1.0;
// A frame at 60 Hz.
constexpr double RelayoutTargetMs = 16.0;

// ---------------------------------------------------------------------------
// The machine

std::string cpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        // Takes the first "model name" line and keeps the text after its ": ".
        if (line.rfind("model name", 0) == 0)
            return line.substr(line.find(':') + 2);
    }
    return "unknown CPU";
}

std::string machine(const std::string &displayNote)
{
    utsname system{};
    uname(&system);
    const char *display = std::getenv("DISPLAY");
    std::ostringstream text;
    // Gives a line such as "8 cores, <model>, Qt <version>, Linux <release>, Xvfb display :99".
    text << sysconf(_SC_NPROCESSORS_ONLN) << " cores, " << cpuModel() << ", Qt " << qVersion() << ", Linux "
         << system.release << ", " << (displayNote.empty() ? "X" : displayNote) << " display "
         << (display ? display : "none");
    return text.str();
}

// ---------------------------------------------------------------------------
// Start-up

struct StartupFigures
{
    std::vector<double> firstFrameMs;
    std::vector<double> firstFrameCpuMs;
    std::vector<double> residentMiB;
    std::vector<double> peakResidentMiB;
};

// A null figures pointer is used for warm-ups: the run must still succeed but leaves no figures.
// On failure the reason is printed and nothing is added.
bool measureInto(const std::string &program, const bench::StartupOptions &options, StartupFigures *figures)
{
    std::string error;
    const auto sample = bench::measureStartup(program, options, error);
    if (!sample) {
        std::fprintf(stderr, "bench: %s\n", error.c_str());
        return false;
    }
    if (figures) {
        figures->firstFrameMs.push_back(sample->firstFrameMs);
        figures->firstFrameCpuMs.push_back(sample->firstFrameCpuMs);
        figures->residentMiB.push_back(sample->residentMiB);
        figures->peakResidentMiB.push_back(sample->peakResidentMiB);
    }
    return true;
}

// Warm-ups first (discarded), then tutor, floor, tutor, floor...: both see
// the same machine, caches and background load.
// With a record of years, the tutor takes its turn a second time, on it.
bool measureStartups(const Options &options, int outputFd, StartupFigures &tutor, StartupFigures &withRecord,
                     StartupFigures &floor)
{
    bench::StartupOptions startup;
    startup.settle = std::chrono::milliseconds(options.settleMs);
    startup.outputFd = outputFd;
    // A copy of the plain options plus XDG_DATA_HOME, so that runs on the record differ only in
    // where the tutor looks for its data.
    bench::StartupOptions onRecord = startup;
    onRecord.environment.emplace_back("XDG_DATA_HOME", options.recordHome);
    const bool record = !options.recordHome.empty();
    // Any failed start, warm-up or measured, ends the whole measurement at once.
    for (int run = 0; run < options.warmups; ++run) {
        if (!measureInto(options.tutor, startup, nullptr) || !measureInto(options.floor, startup, nullptr)
            || (record && !measureInto(options.tutor, onRecord, nullptr)))
            return false;
    }
    for (int run = 0; run < options.runs; ++run) {
        std::fprintf(stderr, "start-up run %d of %d\n", run + 1, options.runs);
        if (!measureInto(options.tutor, startup, &tutor) || !measureInto(options.floor, startup, &floor)
            || (record && !measureInto(options.tutor, onRecord, &withRecord)))
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Keystrokes

// Runs the command with `platform` as QT_QPA_PLATFORM (empty: as inherited)
// and returns its exit status.
int runAndWait(const std::vector<std::string> &command, const std::string &platform, int outputFd)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (!platform.empty())
            setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
        // outputFd was opened with O_CLOEXEC, but the copies made by dup2 do not carry that flag,
        // so stdout and stderr reach the log after exec.
        dup2(outputFd, STDOUT_FILENO);
        dup2(outputFd, STDERR_FILENO);
        std::vector<char *> argv;
        for (const std::string &word : command)
            argv.push_back(const_cast<char *>(word.c_str()));
        argv.push_back(nullptr);
        // execv does not search PATH, so command[0] must be a path to the program.
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0)
        return -1;
    // Returns -1 when fork or waitpid fails, or when the child ends by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Qt Test's CSV lines: "function","data tag","metric",value,total,iterations.
KeystrokeResults readCsv(const std::string &path)
{
    KeystrokeResults results;
    std::ifstream csv(path);
    std::string line;
    while (std::getline(csv, line)) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, ',');)
            fields.push_back(field);
        // Splitting on every comma assumes that no quoted field holds one. Only wall-time rows
        // count, and a later row for the same function overwrites an earlier one.
        if (fields.size() < 4 || fields[2] != "\"WalltimeMilliseconds\"")
            continue;
        // Strips the surrounding quotes: a line starting "zoomStep","",... stores its fourth
        // field, for example 12.5, under zoomStep.
        const std::string function = fields[0].substr(1, fields[0].size() - 2);
        results[function] = std::atof(fields[3].c_str());
    }
    return results;
}

// Runs bench_tutor on the display, or with platform "offscreen" without one.
bool measureKeystrokes(const Options &options, const std::string &platform, int outputFd,
                       KeystrokeResults &perPassMs)
{
    std::fprintf(stderr, "keystroke benchmarks%s ...\n", platform.empty() ? "" : (", " + platform).c_str());
    char csvPath[] = "/tmp/brenvola-bench-XXXXXX";
    const int csvFd = mkstemp(csvPath);
    if (csvFd < 0)
        return false;
    // Only the unique path is needed, because the keystroke program writes the file by name.
    close(csvFd);
    // Qt Test writes CSV to the temporary file and text to stdout, which goes to the log. "-median
    // N" runs each benchmark N times and keeps the median.
    const int status = runAndWait({options.keystrokes, "-median", std::to_string(options.medianOf), "-o",
                                   std::string(csvPath) + ",csv", "-o", "-,txt"},
                                  platform, outputFd);
    // The CSV is read even after a failed run, so the benchmarks that finished are still shown and
    // the rest print "failed".
    perPassMs = readCsv(csvPath);
    unlink(csvPath);
    if (status != 0)
        std::fprintf(stderr, "bench: %s failed (exit %d); its output is in %s\n", options.keystrokes.c_str(),
                     status, options.log.c_str());
    return status == 0;
}

// ---------------------------------------------------------------------------
// The table

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// Always passes three doubles; snprintf ignores those the pattern does not use. The result is cut
// off at 63 characters.
std::string format(const char *pattern, double a, double b = 0, double c = 0)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

// One line of the table: label, tutor, floor, ratio, target and verdict.
void printRow(const std::string &label, const std::string &tutor, const std::string &floor,
              const std::string &ratio, const std::string &target)
{
    char line[256];
    // Fixed column widths keep the table aligned. A cell longer than its width pushes the later
    // columns to the right.
    std::snprintf(line, sizeof line, "%-43s %-24s %-24s %-6s %s", label.c_str(), tutor.c_str(), floor.c_str(),
                  ratio.c_str(), target.c_str());
    std::string text = line;
    // Removes the padding of empty trailing columns, such as a blank target.
    text.erase(text.find_last_not_of(' ') + 1);
    std::printf("%s\n", text.c_str());
}

// target 0: a figure shown for what it tells, with no target.
void printStartupRow(const char *label, const std::vector<double> &tutorValues,
                     const std::vector<double> &floorValues, double target)
{
    const Summary tutor = summarize(tutorValues);
    const Summary floor = summarize(floorValues);
    // For example, a tutor median of 260 ms against a floor median of 200 ms gives 1.30, which
    // meets the 1.3 target.
    const double ratio = tutor.median / floor.median;
    const char *pattern = "%.1f [%.1f - %.1f]";
    printRow(label, format(pattern, tutor.median, tutor.min, tutor.max),
             format(pattern, floor.median, floor.min, floor.max), format("%.2f", ratio),
             target > 0 ? format("<= %.1f ", target) + verdict(ratio <= target) : std::string());
}

std::string perKey(const KeystrokeRow &row, const KeystrokeResults &perPassMs)
{
    const auto found = perPassMs.find(row.function);
    // For example, 5.5 ms per pass of wholeExercise gives 5.5 / 11 = 0.500 ms per key.
    return found == perPassMs.end() ? std::string("failed") : format("%.3f", found->second / row.keys);
}

// The target is for the keystroke on the display, which includes handing the
// frame to the X server.
void printKeystrokeRow(const KeystrokeRow &row, const KeystrokeResults &onDisplay, const KeystrokeResults &offscreen,
                       double targetMs = KeystrokeTargetMs)
{
    const std::string target = format("< %.0f ms ", targetMs);
    // Only the figure on the display is judged. Offscreen is shown beside it, and a missing
    // on-display figure leaves the verdict blank.
    const auto found = onDisplay.find(row.function);
    const std::string verdictText =
        found == onDisplay.end() ? std::string() : verdict(found->second / row.keys < targetMs);
    printRow(std::string("  ") + row.label, perKey(row, onDisplay), perKey(row, offscreen), "",
             target + verdictText);
}

void printTable(const Options &options, const StartupFigures &tutor, const StartupFigures &withRecord,
                const StartupFigures &floor, const KeystrokeResults &onDisplay, const KeystrokeResults &offscreen)
{
    std::printf("Brenvola benchmarks: %s\n\n", machine(options.displayNote).c_str());
    printRow("", "tutor", "floor", "t/f", "target");
    printRow("", "median [min - max]", "median [min - max]", "", "");
    std::printf("Start-up, %d runs each after %d warm-up\n", options.runs, options.warmups);
    printStartupRow("  first frame painted, ms", tutor.firstFrameMs, floor.firstFrameMs, FirstFrameTarget);
    printStartupRow("  CPU time until then, ms", tutor.firstFrameCpuMs, floor.firstFrameCpuMs, 0);
    printStartupRow("  resident memory VmRSS, MiB", tutor.residentMiB, floor.residentMiB, MemoryTarget);
    printStartupRow("  peak resident memory VmHWM, MiB", tutor.peakResidentMiB, floor.peakResidentMiB,
                    MemoryTarget);
    // Empty when no record home was given, because measureStartups then never fills withRecord.
    if (!withRecord.firstFrameMs.empty()) {
        std::printf("Start-up with a record of 100,000 exercises\n");
        printStartupRow("  first frame painted, ms", withRecord.firstFrameMs, floor.firstFrameMs, FirstFrameTarget);
        printStartupRow("  resident memory VmRSS, MiB", withRecord.residentMiB, floor.residentMiB, MemoryTarget);
        printStartupRow("  peak resident memory VmHWM, MiB", withRecord.peakResidentMiB, floor.peakResidentMiB,
                        MemoryTarget);
    }
    // medianOf is an int turned into a double for the shared %.0f formatter.
    printRow(format("Keystroke, ms per key, median of %.0f", options.medianOf), "on the display", "offscreen",
             "", "");
    for (const KeystrokeRow &row : KeystrokeRows)
        printKeystrokeRow(row, onDisplay, offscreen);
    printRow("Re-layout of the work page, ms each", "on the display", "offscreen", "", "");
    for (const KeystrokeRow &row : RelayoutRows)
        printKeystrokeRow(row, onDisplay, offscreen, RelayoutTargetMs);

    std::printf("\nStart-up: from fork to the first frame handed to the display, and the CPU\n"
                "time the program used until then; tutor and floor take turns; memory from\n"
                "/proc/PID/status %.1f s after the first frame. The record of 100,000\n"
                "exercises is bench_record's (bench/record.cpp), read after the first frame.\n"
                "Keystroke on the work page: key events, handlers, layout and repaint (on the\n"
                "display also handing the frame to the X server), each a Qt Test\n"
                "QBENCHMARK loop of at least 50 ms, per key; \"+ Esc\", \"+ Ctrl+A\": each pass\n"
                "ends with the pupil's keys that put the sheet back, counted with it; the\n"
                "right digits finish exercises the tutor sets (see bench/bench_tutor.cpp).\n"
                "Re-layout: a zoom step by its keys, or a resize of the window, in the\n"
                "middle of an exercise: the sheet and panels dressed in the new scale, laid\n"
                "out and repainted; per step or resize. The zoom is kept in the settings a\n"
                "second after the last step, outside the measure.\n",
                options.settleMs / 1000.0);
}

// ---------------------------------------------------------------------------

void usage()
{
    std::fprintf(stderr, "usage: bench_report --tutor PROBE --floor PROBE --keystrokes BENCH_TUTOR\n"
                         "                    [--runs N] [--warmups N] [--settle-ms MS] [--median N] [--log FILE]\n"
                         "                    [--display-note TEXT] [--record-home XDG_DATA_HOME]\n");
}

bool parse(int argc, char *argv[], Options &options)
{
    // Reads arguments in name–value pairs. Any unknown name rejects the whole command line.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const std::string value = argv[i + 1];
        if (name == "--tutor")
            options.tutor = value;
        else if (name == "--floor")
            options.floor = value;
        else if (name == "--keystrokes")
            options.keystrokes = value;
        else if (name == "--log")
            options.log = value;
        else if (name == "--display-note")
            options.displayNote = value;
        else if (name == "--record-home")
            options.recordHome = value;
        else if (name == "--runs")
            options.runs = std::atoi(value.c_str());
        else if (name == "--warmups")
            options.warmups = std::atoi(value.c_str());
        else if (name == "--settle-ms")
            options.settleMs = std::atoi(value.c_str());
        else if (name == "--median")
            options.medianOf = std::atoi(value.c_str());
        else
            return false;
    }
    // An even argc means a name without a value was left over. atoi returns 0 for text that is not
    // a number, so "--runs x" is rejected, while "--settle-ms x" is taken as 0.
    return argc % 2 == 1 && !options.tutor.empty() && !options.floor.empty() && !options.keystrokes.empty()
        && options.runs >= 1 && options.warmups >= 0 && options.settleMs >= 0 && options.medianOf >= 1;
}

} // namespace

int main(int argc, char *argv[])
{
    Options options;
    if (!parse(argc, argv, options)) {
        usage();
        return 2;
    }
    // The log is emptied on each run. O_CLOEXEC keeps the descriptor out of the children except
    // through the dup2 copies.
    const int outputFd = open(options.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (outputFd < 0) {
        std::fprintf(stderr, "bench: cannot write %s: %s\n", options.log.c_str(), std::strerror(errno));
        return 1;
    }

    StartupFigures tutor;
    StartupFigures withRecord;
    StartupFigures floor;
    // A failed start-up stops the program before any keystroke benchmark runs.
    if (!measureStartups(options, outputFd, tutor, withRecord, floor)) {
        std::fprintf(stderr, "bench: the programs' output is in %s\n", options.log.c_str());
        return 1;
    }
    KeystrokeResults onDisplay;
    KeystrokeResults offscreen;
    // Both keystroke passes run even when the first one fails. The table is printed either way,
    // and the exit status is 1 if either pass failed.
    const bool displayOk = measureKeystrokes(options, std::string(), outputFd, onDisplay);
    const bool offscreenOk = measureKeystrokes(options, "offscreen", outputFd, offscreen);

    printTable(options, tutor, withRecord, floor, onDisplay, offscreen);
    return displayOk && offscreenOk ? 0 : 1;
}
