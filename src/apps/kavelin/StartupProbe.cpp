/*
 * Measures the process's start and its idle cost and prints them to stdout. A one-time handler on
 * the first swapped frame prints the first line and starts a timer. When that fires, the baselines
 * are read and a second timer covers the idle span, after which the differences are printed and
 * the application quits. The figures come from /proc and getrusage and cover the whole process.
 */
#include "StartupProbe.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>

namespace {

// From a line such as "VmRSS:   51200 kB" stol skips the blanks and stops at the unit, giving
// 51200. Without such a line the result is -1.
long ResidentKib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

long long CpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Each time is cut to whole milliseconds: 1 s and 250,900 µs give 1250.
    const auto ms = [](const timeval& time) { return time.tv_sec * 1000LL + time.tv_usec / 1000; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Voluntary and forced context switches of every thread: each is a wake-up or a preemption.
long long ContextSwitches() {
    long long switches = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);)
            if (line.find("ctxt_switches:") != std::string::npos)
                switches += std::stoll(line.substr(line.find(':') + 1));
    }
    return switches;
}

int IdleMilliseconds() {
    const char* seconds = std::getenv("KAVELIN_PROBE_IDLE_SECONDS");
    // "5" gives 5000. Text that does not start with a number gives 0, and the idle span then ends
    // at once.
    return seconds ? std::atoi(seconds) * 1000 : 2000;
}

constexpr int settleMilliseconds = 2000;

} // namespace

void ProbeStartup(QQuickWindow& window) {
    // The window as context runs the lambda on the window's own thread even when a render thread
    // swaps the frame; the timers need that thread's event loop.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf(
                "first-frame-ns %lld rss-kib %ld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                ResidentKib());
            // Stdout into a pipe is buffered in blocks, so without the flush a reading process
            // would get this line late.
            std::fflush(stdout);
            // The start-up's network work follows the first frame; idling is measured once it is done.
            QTimer::singleShot(settleMilliseconds, [] {
                // Read before the idle span and carried along, so the memory printed at the end is
                // that of this moment.
                const auto settledKib = ResidentKib();
                const auto cpuAtIdleStart = CpuMilliseconds();
                const auto switchesAtIdleStart = ContextSwitches();
                QTimer::singleShot(IdleMilliseconds(), [settledKib, cpuAtIdleStart, switchesAtIdleStart] {
                    std::printf("idle-cpu-ms %lld wakeups %lld settled-rss-kib %ld\n",
                                CpuMilliseconds() - cpuAtIdleStart, ContextSwitches() - switchesAtIdleStart,
                                settledKib);
                    std::fflush(stdout);
                    QGuiApplication::quit();
                });
            });
        },
        Qt::SingleShotConnection);
}
