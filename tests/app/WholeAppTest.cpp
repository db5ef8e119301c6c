// The game as a player meets it, through the real binary and its durable settings file: the
// splash, the menu, options chosen, back to the base screen and out through the quit question.
// The file holds the choices afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

} // namespace

TEST(WholeApp, OptionsChosenInTheMenuAreInTheSettingsFileAfterTheQuit) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vexa-whole-app-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path script = dir / "play.script";
    std::ofstream(script) << "11.00 press Canvas/BaseMenuelements/PlayButton\n"
                             "11.50 press Canvas/MenuElements/DifficultyDropdown\n"
                             "11.60 touch 0 down 520 452\n" // the list's second option: hard
                             "11.65 touch 0 up 520 452\n"
                             "12.00 touch 0 down 720 200\n" // the sensitivity slider
                             "12.10 touch 0 up 720 200\n"
                             "12.30 press Canvas/MenuElements/NightmareToggle\n"
                             "12.60 back\n"
                             "13.00 back\n"
                             "13.40 press Canvas/QuitMenu/YesButton\n"
                             "13.80 press Canvas/QuitMenu/YesButton\n";
    const std::string cmd = std::string(VEXA_BINARY) + " --headless --seconds 30 --dt 0.05" +
                            " --user-data " + dir.string() + " --input " + script.string() +
                            " --watch app:quit 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) {
        out.append(buf, n);
    }
    ASSERT_EQ(pclose(p), 0) << cmd;
    // The run ended at the quit, long before its 30 s.
    const std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
    const auto line = nlohmann::json::parse(last);
    EXPECT_EQ(line["app:quit"], true);
    EXPECT_LT(line["t"].get<double>(), 14);

    const auto stored = nlohmann::json::parse(slurp(dir / "settings.json"));
    EXPECT_EQ(stored.value("DiffData", -1), 2);
    EXPECT_EQ(stored.value("fogOnExtreme", -1), 0);
    EXPECT_EQ(stored.value("slideData", -1), 305);
    EXPECT_EQ(stored.value("NightMareOnOff", -1), 1);
    EXPECT_EQ(stored.value("graphSettings", -1), 0);
    EXPECT_EQ(stored.value("MenuKey", -1), 1);
    EXPECT_EQ(stored.value("QuitSniff", -1), 1);
    std::filesystem::remove_all(dir);
}
