/*
 * Keeps integer settings in memory and mirrors them to a JSON file. The base class edits two maps
 * and calls persist() after a change; FileSettings overrides that to write the whole file again.
 * Its constructor takes the folder lock, then loads, and either step can clear durable_, after
 * which persist() does nothing. Loading runs readSettingsFile() for the bytes and
 * parseSettingsText() for their meaning, and reports problems to the log rather than to the
 * caller.
 */
#include "engine/settings/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SDL.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

// A key whose stored number is too big for int sits in unusable_, so it reads as the fallback here
// and hasKey() is false for it.
int Settings::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Settings::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Setting the same value again costs no disk write.
    if (it != values_.end() && it->second == value) {
        return;
    }
    values_[std::string(key)] = value;
    // A key lives in one map at a time. If the old text stayed, persist() would write it over the
    // new value.
    if (auto u = unusable_.find(key); u != unusable_.end()) {
        unusable_.erase(u);
    }
    persist();
}

void Settings::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    auto u = unusable_.find(key);
    // A key found only in unusable_ still counts as a change, since it is in the file and has to
    // go from there.
    if (it == values_.end() && u == unusable_.end()) {
        return;
    }
    if (it != values_.end()) {
        values_.erase(it);
    }
    if (u != unusable_.end()) {
        unusable_.erase(u);
    }
    persist();
}

void Settings::deleteAll() {
    values_.clear();
    unusable_.clear();
    persist();
}

namespace {

// Keys come from a file anyone can edit: a message shows the start of a long one.
std::string shownKey(std::string_view key) {
    constexpr size_t kShown = 40;
    return "\"" + std::string(key.substr(0, kShown)) + (key.size() > kShown ? "...\"" : "\"");
}

// Expects a JSON integer. The parser stores non-negative numbers as unsigned, and these are
// compared as such: 18446744073709551615 read as int64_t would turn into -1 and seem to fit.
// 2147483647 fits, 2147483648 does not.
bool fitsInt(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        return v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
    }
    const auto n = v.get<int64_t>();
    return n >= INT_MIN && n <= INT_MAX;
}

} // namespace

SettingsText parseSettingsText(std::string_view text) {
    SettingsText out;
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        out.problem = "is not valid JSON";
        return out;
    }
    if (!j.is_object()) {
        out.problem = "is not a JSON object";
        return out;
    }
    for (const auto& [k, v] : j.items()) {
        // Also refuses 1.0 and true, and integers too large for 64 bits, which the parser turns
        // into floating point.
        if (!v.is_number_integer()) {
            out.problem = "holds a value that is not an integer under " + shownKey(k);
            // Drops the entries gathered before the bad one, so a text with a problem yields
            // nothing at all.
            out.values.clear();
            out.outOfRange.clear();
            return out;
        }
        if (fitsInt(v)) {
            out.values[k] = v.get<int>();
        } else {
            out.outOfRange[k] = v.dump();
        }
    }
    return out;
}

SettingsFileRead readSettingsFile(const std::filesystem::path& file) {
    using Status = SettingsFileRead::Status;
    SettingsFileRead r;
    struct stat st {};
    // stat follows a link, so a link to a FIFO or a device is refused as one.
    if (::stat(file.c_str(), &st) != 0) {
        // Missing is kept apart from other errors because it is the normal first run:
        // loadFromDisk() then goes on silently and saving stays on.
        r.status = errno == ENOENT ? Status::Missing : Status::CannotRead;
        r.reason = std::strerror(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = Status::NotRegular;
        return r;
    }
    // Non-blocking and checked again once open: the path may have been swapped in between.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        r.status = Status::CannotRead;
        r.reason = std::strerror(errno);
        return r;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.status = Status::NotRegular;
        return r;
    }
    if (static_cast<uint64_t>(st.st_size) > kMaxSettingsFileBytes) {
        ::close(fd);
        r.status = Status::TooLarge;
        return r;
    }
    // One byte more than the limit, so a file that grows after fstat is still noticed: filling all
    // 1048577 bytes means too large, while exactly 1048576 bytes is accepted.
    std::string text(kMaxSettingsFileBytes + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        // A signal interrupted the read before any data came; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            r.status = Status::CannotRead;
            r.reason = std::strerror(errno);
            ::close(fd);
            return r;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > kMaxSettingsFileBytes) {
        r.status = Status::TooLarge;
        return r;
    }
    text.resize(got);
    r.status = Status::Ok;
    r.text = std::move(text);
    return r;
}

FileSettings::FileSettings(std::filesystem::path file, const Log& log)
    : file_(std::move(file)), log_(log) {
    // A bare file name has an empty parent path, which cannot be opened as a folder, so "." stands
    // in for it.
    folder_ = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    lockFolder();
    loadFromDisk();
}

FileSettings::~FileSettings() {
    if (lockFd_ >= 0) {
        ::close(lockFd_); // releases the folder
    }
}

void FileSettings::lockFolder() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    lockFd_ = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lockFd_ < 0) {
        return; // writes will fail and say so
    }
    // The lock belongs to this open descriptor, not to the process, so a second store in the same
    // process is turned away too. LOCK_NB makes that an immediate error instead of a wait.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0) {
        removeStaleTemporaries();
        return;
    }
    // Read errno before close(), which may change it.
    const bool taken = errno == EWOULDBLOCK;
    ::close(lockFd_);
    lockFd_ = -1;
    if (taken) {
        durable_ = false;
        log_.warning("settings folder " + folder_.string() +
                     " is in use by another instance of the game; settings changed in this one "
                     "are not saved");
    }
}

// Temporaries left by a writer that was killed mid-write; only the owner of the folder writes,
// so none of them is in use.
void FileSettings::removeStaleTemporaries() const {
    const std::string prefix = file_.filename().string() + ".tmp";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // For settings.json this matches names such as settings.json.tmp-a1B2c3. is_regular_file()
        // follows links, hence the separate symlink test.
        if (name.compare(0, prefix.size(), prefix) == 0 && it->is_regular_file(ec) &&
            !it->is_symlink(ec)) {
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

void FileSettings::loadFromDisk() {
    using Status = SettingsFileRead::Status;
    const SettingsFileRead read = readSettingsFile(file_);
    if (read.status == Status::Missing) {
        return;
    }
    if (read.status == Status::CannotRead || read.status == Status::NotRegular) {
        // Not ours to replace: the file stays as it is and this run keeps its settings in memory.
        durable_ = false;
        log_.warning("settings file " + file_.string() +
                     (read.status == Status::CannotRead ? " cannot be read (" + read.reason + ")"
                                                        : " is not a regular file") +
                     "; starting from defaults, and settings changed in this run are not saved");
        return;
    }
    SettingsText parsed;
    if (read.status == Status::TooLarge) {
        parsed.problem = "is larger than " + std::to_string(kMaxSettingsFileBytes) + " bytes";
    } else {
        parsed = parseSettingsText(read.text);
    }
    if (parsed.problem.empty()) {
        values_ = std::move(parsed.values);
        unusable_ = std::move(parsed.outOfRange);
        for (const auto& [key, text] : unusable_) {
            log_.warning("settings file " + file_.string() + ": " + shownKey(key) + " holds " +
                         text.substr(0, 40) + ", outside the integer range; using the default");
        }
        return;
    }
    // Keep the broken file for a look later, and start from defaults.
    std::error_code ec;
    setAside_ = file_;
    setAside_ += ".corrupt";
    // rename() would replace an existing file, so a free name is looked for first: .corrupt, then
    // .corrupt1, .corrupt2 and so on.
    for (int n = 1; std::filesystem::exists(setAside_, ec); ++n) {
        setAside_ = file_;
        setAside_ += ".corrupt" + std::to_string(n);
    }
    std::filesystem::rename(file_, setAside_, ec);
    if (ec) {
        setAside_.clear();
    }
    log_.warning("settings file " + file_.string() + " " + parsed.problem +
                 "; starting from defaults" +
                 (setAside_.empty() ? std::string() : " (kept as " + setAside_.string() + ")"));
}

namespace {
bool syncPath(const std::filesystem::path& p, int flags) {
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
} // namespace

void FileSettings::persist() {
    if (!durable_) {
        return; // said once at start
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // An empty map still becomes an object, so after deleteAll() the file holds {} and loads
    // without a problem.
    nlohmann::json j(values_);
    for (const auto& [key, text] : unusable_) {
        // Parsed back into a number: stored as a string it would be quoted, and the next load
        // would reject the whole file.
        j[key] = nlohmann::json::parse(text);
    }
    const std::string text = j.dump(2) + "\n";
    // A name no other writer uses, so two writers never share one half-written file.
    std::string temp = file_.string() + ".tmp-XXXXXX";
    // mkostemp replaces the X characters inside temp itself, so temp holds the real name from here
    // on. The file is in the same folder because rename() cannot cross file systems.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    bool ok = fd >= 0;
    if (ok) {
        // mkostemp creates the file readable by its owner only; this gives it ordinary
        // permissions.
        ok = ::fchmod(fd, 0644) == 0;
        size_t written = 0;
        // write() may take only part of the text, so the loop continues from where it stopped.
        while (ok && written < text.size()) {
            const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
            ok = n > 0;
            written += ok ? static_cast<size_t>(n) : 0;
        }
        // Flushed before the rename, or a crash could leave the final name pointing at data that
        // never reached the disk.
        ok = ok && ::fsync(fd) == 0;
        // close() stands first so that it runs even when an earlier step failed; its own failure
        // counts as well.
        ok = (::close(fd) == 0) && ok;
    }
    if (ok) {
        std::filesystem::rename(temp, file_, ec);
        ok = !ec;
    }
    if (ok) {
        // Makes the rename itself last through a power loss. The new file is already in place, so
        // the result does not change the outcome.
        syncPath(folder_, O_RDONLY | O_DIRECTORY);
    } else {
        if (fd >= 0) {
            std::filesystem::remove(temp, ec);
        }
        log_.error("settings could not be written to " + file_.string() +
                   "; the change holds until the game closes");
    }
}

std::filesystem::path defaultUserDataFolder() {
    // SDL allocates this string; it is copied into a path before SDL_free() releases it.
    char* pref = SDL_GetPrefPath("VexaStudio", "VexasHouse");
    if (!pref) {
        return std::filesystem::path(".");
    }
    std::filesystem::path p(pref);
    SDL_free(pref);
    return p;
}

} // namespace engine
