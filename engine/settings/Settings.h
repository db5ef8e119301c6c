#pragma once
// The persistent integer key-value store. A missing key reads as the default (0 unless given).
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine {

class Log;

class Settings : public Service {
public:
    int getInt(std::string_view key, int fallback = 0) const;
    bool hasKey(std::string_view key) const;
    // Written at once; a store that cannot be written keeps the value in memory and says so.
    void setInt(std::string_view key, int value);
    void deleteKey(std::string_view key);
    void deleteAll();
    const std::map<std::string, int, std::less<>>& values() const { return values_; }

protected:
    virtual void persist() {}
    std::map<std::string, int, std::less<>> values_;
    // Stored values the game cannot use (integers outside the int range), as their JSON text: they
    // read as the default and are written back unchanged until the game sets or deletes the key.
    std::map<std::string, std::string, std::less<>> unusable_;
};

// For unit tests: nothing touches the disk.
class MemorySettings : public Settings {};

// What a settings text holds. A text is either a JSON object whose values are all integers, or it
// has a problem and holds nothing.
struct SettingsText {
    std::map<std::string, int, std::less<>> values;
    // Integers outside the int range, by key, as written.
    std::map<std::string, std::string, std::less<>> outOfRange;
    std::string problem; // empty when the text is usable
};
SettingsText parseSettingsText(std::string_view text);

// Reading a settings file touches regular files only: a FIFO or a device (or a link to one) would
// block or never end, so it is refused before it is opened for reading.
struct SettingsFileRead {
    enum class Status { Ok, Missing, CannotRead, NotRegular, TooLarge };
    Status status = Status::Missing;
    std::string text;
    std::string reason; // for CannotRead: what the system said
};
inline constexpr std::size_t kMaxSettingsFileBytes = 1 << 20;
SettingsFileRead readSettingsFile(const std::filesystem::path& file);

// A JSON object of integers in one file, replaced atomically on every write: a temporary file of
// its own in the same folder is written and flushed, renamed over the old one, and the folder is
// flushed, so a crash leaves the old or the new file and never a broken one. One store owns the
// folder at a time (an advisory lock on it); another one opened meanwhile, in this process or a
// second game, reads the file but keeps its changes in memory.
class FileSettings : public Settings {
public:
    FileSettings(std::filesystem::path file, const Log& log);
    ~FileSettings() override;
    FileSettings(const FileSettings&) = delete;
    FileSettings& operator=(const FileSettings&) = delete;

    const std::filesystem::path& file() const { return file_; }
    // Where a corrupt file was moved, if it was.
    const std::filesystem::path& setAside() const { return setAside_; }
    // False when changes stay in memory: another store owns the folder, or the file is there but
    // cannot be read (it is never overwritten then).
    bool durable() const { return durable_; }

protected:
    void persist() override;

private:
    void lockFolder();
    void removeStaleTemporaries() const;
    void loadFromDisk();
    std::filesystem::path file_;
    std::filesystem::path folder_;
    std::filesystem::path setAside_;
    const Log& log_;
    int lockFd_ = -1;
    bool durable_ = true;
};

// The folder of the user's data: SDL's preference path for the game, unless overridden.
std::filesystem::path defaultUserDataFolder();

} // namespace engine
