#pragma once
// The steps of a launch up to its first presented frame, timed and printed to stderr once that
// frame is on the screen. Off unless VEXA_LAUNCH_TIMING is set to something other than "" or
// "0": a normal launch prints nothing and pays one clock read per step.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace vexa {

class LaunchTiming {
public:
    using Clock = std::chrono::steady_clock;

    // Starts the first step now.
    explicit LaunchTiming(bool enabled);
    static bool enabledByEnvironment();

    bool enabled() const { return enabled_; }
    // Ends the step that began at the previous mark (or at the start) and names it.
    void mark(const char* step);
    // One line: every step in milliseconds, the sum since the start, and the steady clock at
    // `presented` in nanoseconds, so that a launcher reading the same clock can add the time
    // the process took to reach main.
    std::string line(Clock::time_point presented) const;
    // Marks the last step "present" and prints the line, once, the first time it is called.
    void firstFramePresented(std::FILE* out);

private:
    struct Step {
        const char* name;
        Clock::duration took;
    };
    bool enabled_;
    bool printed_ = false;
    Clock::time_point start_;
    Clock::time_point last_;
    std::vector<Step> steps_;
};

} // namespace vexa
