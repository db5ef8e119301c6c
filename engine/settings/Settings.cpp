#include "engine/settings/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) {
        return;
    }
    values_[std::string(key)] = value;
    persist();
}

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    persist();
}

void Settings::deleteAll() {
    values_.clear();
    persist();
}

FileSettings::FileSettings(std::filesystem::path file, const Log& log)
    : file_(std::move(file)), log_(log) {
    loadFromDisk();
}

void FileSettings::loadFromDisk() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) {
        return;
    }
    std::ifstream in(file_, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string problem;
    std::map<std::string, int, std::less<>> loaded;
    if (!in && !in.eof()) {
        problem = "cannot be read";
    } else {
        try {
            const auto j = nlohmann::json::parse(buffer.str());
            if (!j.is_object()) {
                problem = "is not a JSON object";
            } else {
                for (const auto& [k, v] : j.items()) {
                    if (!v.is_number_integer()) {
                        problem = "holds a value that is not an integer under \"" + k + "\"";
                        break;
                    }
                    loaded[k] = v.get<int>();
                }
            }
        } catch (const nlohmann::json::exception&) {
            problem = "is not valid JSON";
        }
    }
    if (problem.empty()) {
        values_ = std::move(loaded);
        return;
    }
    // Keep the broken file for a look later, and start from defaults.
    setAside_ = file_;
    setAside_ += ".corrupt";
    for (int n = 1; std::filesystem::exists(setAside_, ec); ++n) {
        setAside_ = file_;
        setAside_ += ".corrupt" + std::to_string(n);
    }
    std::filesystem::rename(file_, setAside_, ec);
    if (ec) {
        setAside_.clear();
    }
    log_.warning("settings file " + file_.string() + " " + problem + "; starting from defaults" +
                 (setAside_.empty() ? std::string() : " (kept as " + setAside_.string() + ")"));
}

namespace {
bool syncPath(const std::filesystem::path& p, int flags) {
    const int fd = ::open(p.c_str(), flags);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

void FileSettings::persist() {
    std::error_code ec;
    const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    std::filesystem::create_directories(folder, ec);
    const nlohmann::json j(values_);
    const std::string text = j.dump(2) + "\n";
    auto temp = file_;
    temp += ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    bool ok = fd >= 0;
    if (ok) {
        size_t written = 0;
        while (ok && written < text.size()) {
            const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            ok = n > 0;
            written += ok ? static_cast<size_t>(n) : 0;
        }
        ok = ok && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
    }
    if (ok) {
        std::filesystem::rename(temp, file_, ec);
        ok = !ec;
    }
    if (ok) {
        syncPath(folder, O_RDONLY | O_DIRECTORY);
    } else {
        std::filesystem::remove(temp, ec);
        log_.error("settings could not be written to " + file_.string() +
                   "; the change holds until the game closes");
    }
}

std::filesystem::path defaultUserDataFolder() {
    char* pref = SDL_GetPrefPath("VexaStudio", "VexasHouse");
    if (!pref) {
        return std::filesystem::path(".");
    }
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
}

} // namespace engine
