// The game's subsystems are peers: a header of one includes only the engine, game/common and its
// own folder, so no subsystem's interface drags in another's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The includes of a header in game/<folder> that reach past the engine, game/common and the
// folder itself.
std::vector<std::string> crossings(const fs::path& header, const std::string& folder) {
    static const std::regex include(R"re(^\s*#\s*include\s*"([^/"]+)/(?:([^/"]+)/)?)re");
    std::vector<std::string> out;
    std::ifstream in(header);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) {
            continue;
        }
        const std::string top = m[1];
        const std::string sub = m[2];
        const bool allowed =
            top == "engine" || (top == "game" && (sub == folder || sub == "common"));
        if (!allowed) {
            out.push_back(header.string() + ":" + std::to_string(n) + ": " + line);
        }
    }
    return out;
}

} // namespace

TEST(Seams, SubsystemHeadersIncludeOnlyTheEngineCommonAndTheirOwnFolder) {
    const fs::path game = fs::path(VEXA_SOURCE_DIR) / "game";
    int headers = 0;
    for (const auto& folder : fs::directory_iterator(game)) {
        if (!folder.is_directory()) {
            continue;
        }
        const std::string name = folder.path().filename().string();
        for (const auto& file : fs::recursive_directory_iterator(folder.path())) {
            if (file.path().extension() != ".h") {
                continue;
            }
            ++headers;
            for (const std::string& c : crossings(file.path(), name)) {
                ADD_FAILURE() << c;
            }
        }
    }
    EXPECT_GT(headers, 20);
}
