/*
 * Sends each line at or above the minimum level to stderr, if enabled, and then to the sinks in
 * the order they were added. LogCapture is one such sink: it registers itself on construction,
 * copies the lines it receives and unregisters on destruction.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

std::string_view toString(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

Log::Log() = default;

void Log::write(LogLevel level, std::string_view line) const {
    if (level < minimum_) {
        return;
    }
    if (stderrEnabled_) {
        // A string_view need not end in a zero byte, so the lengths are passed explicitly.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(toString(level).size()),
                     toString(level).data(), static_cast<int>(line.size()), line.data());
    }
    for (const auto& entry : sinks_) {
        entry.sink(level, line);
    }
}

int Log::addSink(Sink sink) {
    sinks_.push_back({nextId_, std::move(sink)});
    // Ids count up and are not reused, so removing an old id cannot hit a newer sink.
    return nextId_++;
}

void Log::removeSink(int id) {
    std::erase_if(sinks_, [id](const Entry& e) { return e.id == id; });
}

// The sink holds this pointer, so the log must outlive the capture.
LogCapture::LogCapture(Log& log)
    : log_(log), id_(log.addSink([this](LogLevel level, std::string_view text) {
          lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() {
    log_.removeSink(id_);
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& l : lines_) {
        out.push_back(l.text);
    }
    return out;
}

bool LogCapture::contains(std::string_view text) const {
    return count(text) > 0;
}

size_t LogCapture::count(std::string_view text) const {
    // Counts matching lines, not occurrences within a line.
    return static_cast<size_t>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

} // namespace engine
