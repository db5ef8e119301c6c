#pragma once
// The log sink. The game's log lines are part of its behaviour, so tests capture them exactly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

std::string_view toString(LogLevel level);

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log();

    void write(LogLevel level, std::string_view line) const;
    void debug(std::string_view line) const { write(LogLevel::Debug, line); }
    void info(std::string_view line) const { write(LogLevel::Info, line); }
    void warning(std::string_view line) const { write(LogLevel::Warning, line); }
    void error(std::string_view line) const { write(LogLevel::Error, line); }

    int addSink(Sink sink);
    void removeSink(int id);
    // The default sink writes to stderr; scenario runs keep stdout for their JSON lines.
    void setStderrEnabled(bool on) { stderrEnabled_ = on; }
    void setMinimumLevel(LogLevel level) { minimum_ = level; }

private:
    struct Entry {
        int id;
        Sink sink;
    };
    std::vector<Entry> sinks_;
    int nextId_ = 1;
    bool stderrEnabled_ = true;
    LogLevel minimum_ = LogLevel::Debug;
};

// Records every line while it lives; for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> texts() const;
    bool contains(std::string_view text) const;
    size_t count(std::string_view text) const;
    void clear() { lines_.clear(); }

private:
    Log& log_;
    int id_;
    std::vector<Line> lines_;
};

} // namespace engine
