/*
 * Measures launch steps as the gaps between successive mark calls, then prints them as one line.
 * last_ carries the end of one step over as the start of the next, so the steps add up to the
 * whole time from start_.
 */
#include "app/LaunchTiming.h"

#include <cstdlib>
#include <cstring>

namespace vexa {

namespace {

std::string milliseconds(LaunchTiming::Clock::duration d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", std::chrono::duration<double, std::milli>(d).count());
    return buf;
}

} // namespace

LaunchTiming::LaunchTiming(bool enabled) : enabled_(enabled), start_(Clock::now()), last_(start_) {}

bool LaunchTiming::enabledByEnvironment() {
    const char* v = std::getenv("VEXA_LAUNCH_TIMING");
    return v && *v && std::strcmp(v, "0") != 0;
}

void LaunchTiming::mark(const char* step) {
    if (!enabled_) {
        return;
    }
    const Clock::time_point now = Clock::now();
    // The name is kept as a pointer, so it must stay valid until the line is built; a string
    // literal does.
    steps_.push_back({step, now - last_});
    last_ = now;
}

std::string LaunchTiming::line(Clock::time_point presented) const {
    std::string out = "launch:";
    for (const Step& s : steps_) {
        out += ' ';
        out += s.name;
        out += ' ';
        out += milliseconds(s.took);
        out += " ms,";
    }
    out += " main to first frame " + milliseconds(presented - start_) + " ms, steady clock " +
           std::to_string(
               std::chrono::duration_cast<std::chrono::nanoseconds>(presented.time_since_epoch())
                   .count()) +
           " ns";
    return out;
}

void LaunchTiming::firstFramePresented(std::FILE* out) {
    if (!enabled_ || printed_) {
        return;
    }
    printed_ = true;
    mark("present");
    // mark has just set last_ to the moment of presentation, which is why it serves as the end
    // time here.
    std::fprintf(out, "%s\n", line(last_).c_str());
    std::fflush(out);
}

} // namespace vexa
