#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class World;
class GameObject;

// Builds a scene's objects from its JSON files without starting any of them. The world commits
// the staged objects only when the whole scene loaded without an error; otherwise it discards
// them, so a half-loaded scene never runs.
class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    // Errors as "file: object path: Component.field: message"; empty on success.
    std::vector<std::string> stage(const std::string& sceneName, std::vector<GameObject*>& staged);
    std::vector<std::string> stageFile(const std::filesystem::path& file,
                                       std::vector<GameObject*>& staged);

    static std::filesystem::path sceneFile(const World& world, const std::string& sceneName);

private:
    World& world_;
};

// Parses JSON with the line and column of a syntax error in the message.
bool parseJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::string& error);

} // namespace engine
