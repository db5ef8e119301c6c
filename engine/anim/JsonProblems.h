#pragma once
// Shared by the clip and controller readers: collecting every problem of a data file with the
// place it was found, so one run of the game names all the mistakes in a file at once.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::anim_detail {

using Json = nlohmann::json;

class Problems {
public:
    // `where` is a JSON path such as "tracks[0].keys[2]"; empty for the top level.
    void add(std::string_view where, std::string_view what);
    bool empty() const { return list_.empty(); }
    // "where: what; where: what"
    std::string joined() const;

private:
    std::vector<std::string> list_;
};

// Compact JSON text of a value for messages, shortened when long.
std::string describe(const Json& value);
// Shortest readable decimal form of a number ("2.5", "0.7", "2").
std::string number(double value);
// `where` + "." + key, or key at the top level.
std::string member(std::string_view where, std::string_view key);
std::string element(std::string_view where, size_t index);

void rejectUnknownKeys(const Json& object, std::initializer_list<std::string_view> known,
                       std::string_view where, Problems& problems);

// The whole file parsed, or nullopt with `error` saying why ("cannot read the file",
// "not valid JSON (line 3, column 7)").
std::optional<Json> readJsonFile(const std::filesystem::path& file, std::string& error);

} // namespace engine::anim_detail
