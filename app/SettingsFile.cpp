/*
 * Reads and parses the settings file fully before touching the caller's settings, so a file that
 * is refused for its status or its text leaves them as they were.
 */
#include "app/SettingsFile.h"

#include "engine/core/Log.h"
#include "engine/settings/Settings.h"

namespace vexa {

std::string loadSettingsFile(const std::filesystem::path& file, engine::Settings& into,
                             const engine::Log& log) {
    using Status = engine::SettingsFileRead::Status;
    // Statuses other than Ok return from the switch below, so read.text is parsed just for a file
    // that was read.
    const engine::SettingsFileRead read = engine::readSettingsFile(file);
    const std::string name = "settings file " + file.string();
    switch (read.status) {
    case Status::Ok:
        break;
    case Status::Missing:
    case Status::CannotRead:
        return "cannot read " + name + " (" + read.reason + ")";
    case Status::NotRegular:
        return name + " is not a regular file";
    case Status::TooLarge:
        return name + " is larger than " + std::to_string(engine::kMaxSettingsFileBytes) + " bytes";
    }
    const engine::SettingsText parsed = engine::parseSettingsText(read.text);
    if (!parsed.problem.empty()) {
        return name + " " + parsed.problem;
    }
    for (const auto& [key, value] : parsed.values) {
        into.setInt(key, value);
    }
    // The key is cut for the message: 40 characters are shown whole, 41 become the first 40 and
    // "...".
    for (const auto& [key, text] : parsed.outOfRange) {
        log.warning(name + ": \"" + key.substr(0, 40) + (key.size() > 40 ? "...\"" : "\"") +
                    " holds " + text + ", outside the integer range; using the default");
    }
    return {};
}

} // namespace vexa
