#pragma once
// The settings a run starts from when it is given a file instead of the user's folder.
#include <filesystem>
#include <string>

namespace engine {
class Log;
class Settings;
} // namespace engine

namespace vexa {

// Sets `into` from `file`: a regular file holding a JSON object of integers. Returns an error
// message naming the file, or empty; on an error nothing is set. A value outside the int range
// is left at its default with a warning on `log` that names the key.
std::string loadSettingsFile(const std::filesystem::path& file, engine::Settings& into,
                             const engine::Log& log);

} // namespace vexa
