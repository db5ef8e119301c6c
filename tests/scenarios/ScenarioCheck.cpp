// Runs scenario files through the game binary, headless, and checks what they expect.
//   scenario_check VEXA_BINARY FILE.json...
// Exit 0 when every expectation of every file holds, 1 when one does not, 2 when a file is bad
// or the run itself fails.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "ScenarioFile.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream b;
    b << in.rdbuf();
    return b.str();
}

// Runs `binary args...` with stdout and stderr into files; returns the exit status.
int run(const std::string& binary, const std::vector<std::string>& args, const fs::path& out,
        const fs::path& err) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const auto& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
        s.replace(at, from.size(), to);
    }
}

// 0: all held; 1: an expectation broke; 2: the file or the run is bad.
int checkFile(const std::string& binary, const fs::path& file) {
    const std::string name = file.stem().string();
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(readAll(file));
    } catch (const std::exception& e) {
        std::cerr << file.string() << ": bad JSON: " << e.what() << "\n";
        return 2;
    }
    std::string error;
    const auto s = scenario::readScenario(j, name, error);
    if (!s) {
        std::cerr << error << "\n";
        return 2;
    }
    const fs::path dir =
        fs::temp_directory_path() / ("vexa-scenario-" + name + "-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // The name the durable store gives its file, for runs that keep it.
    const fs::path settings = dir / "settings.json";
    const fs::path input = dir / "input";
    std::ofstream(settings) << (s->settings ? s->settings->dump() : std::string("{}"));
    {
        std::ofstream script(input);
        for (const auto& line : s->input) {
            script << line << "\n";
        }
    }
    const int status =
        run(binary, scenario::commandLine(*s, settings, input), dir / "out", dir / "err");
    std::string err = readAll(dir / "err");
    const std::string out = readAll(dir / "out");
    const std::string settingsAfter = readAll(settings);
    fs::remove_all(dir);
    // Script lines are the entries of "input": name them so.
    replaceAll(err, input.string() + ":", file.filename().string() + ": input line ");
    std::cout << name << ": " << s->what << "\n";
    if (status != 0) {
        std::cerr << name << ": vexa exited with " << status << ":\n" << err;
        return 2;
    }
    std::vector<nlohmann::json> lines;
    std::istringstream text(out);
    for (std::string line; std::getline(text, line);) {
        try {
            lines.push_back(nlohmann::json::parse(line));
        } catch (const std::exception& e) {
            std::cerr << name << ": vexa printed a line that is no JSON: " << line << "\n";
            return 2;
        }
    }
    // A playthrough that logs an error shows a fault even when its values come out right.
    std::istringstream log(err);
    bool logged = false;
    for (std::string line; std::getline(log, line);) {
        if (line.rfind("[error]", 0) == 0) {
            std::cerr << name << ": the run logged: " << line << "\n";
            logged = true;
        }
    }
    auto failures = scenario::check(*s, lines);
    if (s->settingsAfter) {
        nlohmann::json stored;
        try {
            stored = nlohmann::json::parse(settingsAfter);
        } catch (const std::exception& e) {
            failures.push_back("the settings file after the run is no JSON: " +
                               std::string(e.what()));
        }
        for (const auto& [key, value] : s->settingsAfter->items()) {
            if (!stored.is_object() || !stored.contains(key) || stored[key] != value) {
                failures.push_back("the settings file holds " + key + " = " +
                                   (stored.is_object() && stored.contains(key)
                                        ? stored[key].dump()
                                        : std::string("nothing")) +
                                   ", not " + value.dump());
            }
        }
    }
    for (const auto& f : failures) {
        std::cerr << name << ": " << f << "\n";
    }
    return failures.empty() && !logged ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: scenario_check VEXA_BINARY FILE.json...\n";
        return 2;
    }
    int worst = 0;
    for (int i = 2; i < argc; ++i) {
        worst = std::max(worst, checkFile(argv[1], argv[i]));
    }
    return worst;
}
