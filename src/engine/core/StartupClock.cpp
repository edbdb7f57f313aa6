/*
 * Splits the time since the process began into named phases. Construction records the time before
 * it as the first phase, and each mark then adds the steady-clock time since the previous one. The
 * elapsed time also counts what has passed since the last mark, so a report's total can exceed the
 * sum of its phases.
 */
#include "engine/core/StartupClock.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#if defined(__linux__)
#include <unistd.h>
#include <ctime>
#endif

namespace engine {
namespace {

// Milliseconds from the process's start to now, from the kernel's record of
// when it started; negative when unknown.
double ProcessAgeMs() {
#if defined(__linux__)
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The command name is in parentheses and may hold spaces: count fields after the last ')'.
    const auto close = text.rfind(')');
    if (close == std::string::npos) {
        return -1.0;
    }
    // Skips the parenthesis and the space after it, so the first word read is field 3; field 22 is
    // the start time in clock ticks since boot.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int index = 3; fields >> field; ++index) {
        if (index == 22) {
            startTicks = std::stoull(field);
            break;
        }
    }
    timespec now{};
    if (startTicks == 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1.0;
    }
    const double ticksPerSecond = static_cast<double>(sysconf(_SC_CLK_TCK));
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    // Both times count from boot: at 100 ticks a second, 5000 ticks are 50000 ms, so at 50012 ms
    // the age is 12 ms.
    return nowMs - static_cast<double>(startTicks) / ticksPerSecond * 1000.0;
#else
    return -1.0;
#endif
}

}  // namespace

StartupClock::StartupClock() : _mainStart(Clock::now()), _last(_mainStart) {
    const double age = ProcessAgeMs();
    // An unknown age (-1) becomes 0, and the totals then count from this construction.
    _beforeMainMs = age > 0.0 ? age : 0.0;
    _phases.emplace_back("libraries", _beforeMainMs);
}

void StartupClock::Mark(std::string_view phase) {
    const Clock::time_point now = Clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - _last).count();
    _last = now;
    // A linear search keeps the phases in the order they were first marked, which is the order the
    // report prints.
    for (auto& [name, total] : _phases) {
        if (name == phase) {
            total += ms;
            return;
        }
    }
    _phases.emplace_back(std::string(phase), ms);
}

double StartupClock::ElapsedMs() const {
    return _beforeMainMs + std::chrono::duration<double, std::milli>(Clock::now() - _mainStart).count();
}

std::string StartupClock::Report(std::string_view milestone) const {
    char head[128];
    // The precision bounds the read, since a string_view need not end in a null; text beyond the
    // buffer is cut.
    std::snprintf(head, sizeof head, "Start-up: %.0f ms to %.*s (", ElapsedMs(),
                  static_cast<int>(milestone.size()), milestone.data());
    std::string text = head;
    for (std::size_t i = 0; i < _phases.size(); ++i) {
        char part[96];
        std::snprintf(part, sizeof part, "%s%s %.1f", i == 0 ? "" : ", ", _phases[i].first.c_str(),
                      _phases[i].second);
        text += part;
    }
    return text + " ms)";
}

}  // namespace engine
