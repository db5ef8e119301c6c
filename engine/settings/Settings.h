#pragma once
// The persistent integer key-value store. A missing key reads as the default (0 unless given).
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
};

// For unit tests: nothing touches the disk.
class MemorySettings : public Settings {};

// A JSON object of integers in one file, replaced atomically on every write: a temporary file in
// the same folder is written and flushed, renamed over the old one, and the folder is flushed, so
// a crash leaves the old or the new file and never a broken one.
class FileSettings : public Settings {
public:
    FileSettings(std::filesystem::path file, const Log& log);
    const std::filesystem::path& file() const { return file_; }
    // Where a corrupt file was moved, if it was.
    const std::filesystem::path& setAside() const { return setAside_; }

protected:
    void persist() override;

private:
    void loadFromDisk();
    std::filesystem::path file_;
    std::filesystem::path setAside_;
    const Log& log_;
};

// The folder of the user's data: SDL's preference path for the game, unless overridden.
std::filesystem::path defaultUserDataFolder();

} // namespace engine
