// vexa: the game. In a window by default; headless for scenario runs and tests.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>
#include <string>

#include "app/FreeLook.h"
#include "app/LaunchTiming.h"
#include "app/Runtime.h"
#include "app/Scenario.h"
#include "app/SettingsFile.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Font.h"
#include "engine/ui/UiService.h"
#include "engine/window/FrameLoop.h"
#include "engine/window/Window.h"
#include "engine/window/WindowInput.h"
#include "game/shell/Platform.h"

namespace {

// Goes to stdout for --help and to stderr after a bad command line. The defaults and limits are
// plain text here, so a change to Args or to the limit constants below has to be repeated by hand.
constexpr const char* kUsage = R"(Vexa's House

usage: vexa [options]
  --scene NAME          scene to start in (default: Splash, as the game starts; Scene is
                        the house)
  --headless            no window, no sound; runs --seconds of game time
  --seconds S           how long to run, up to 1000000 (headless default 10; windowed: until
                        closed)
  --dt D                fixed frame time of a headless run, 0.0001 to 1 (default 1/60)
  --seed N              seed of the game's random source, 0 to 2^64-1 (default 1)
  --settings FILE       start from the integer settings in FILE (JSON); nothing is written back
  --user-data DIR       folder of the durable settings (default: the user's data folder)
  --input SCRIPT        scripted input of a headless run (see README)
  --watch EXPR          print EXPR each line of a headless run (repeatable)
  --watch-every S       print every S game seconds instead of every frame
  --after EXPR          start the run's clock on the first frame on which the watch EXPR reads
                        true (the script, --seconds, --at and the printed times count from it)
  --screenshot FILE     write a PNG of the frame at --at seconds (with --headless it
                        renders offscreen: set SDL_VIDEODRIVER=offscreen without a display)
  --at S                when to take the screenshot (default 1)
  --assets DIR          asset folder (default: the shipped assets)
  --free-look           a free debug camera instead of the player
  --debug-view          draw colliders, the navigation mesh and the enemy's aims
  --size WxH            window size (default 1280x720)
)";

// The command line as parseArgs leaves it. An empty string means the option was not given, and
// main then picks the default or skips that step.
struct Args {
    std::string scene = "Splash";
    bool headless = false;
    // Negative means --seconds was not given, which parseArgs can tell apart because it accepts
    // nothing at or below 0. A window then stays open until closed, and a headless run picks its
    // own length.
    double seconds = -1;
    double dt = 1.0 / 60.0;
    uint64_t seed = 1;
    std::string settingsFile;
    std::string userData;
    std::string inputScript;
    std::vector<std::string> watches;
    double watchEvery = 0;
    std::string after;
    std::string screenshot;
    double at = 1;
    std::string assets;
    bool freeLook = false;
    bool debugView = false;
    int width = 1280, height = 720;
};

// A whole argument as a finite number; "nan", "inf", "1e400" and "2s" are not.
bool toNumber(const std::string& v, double& out) {
    const char* end = v.data() + v.size();
    const auto [stop, ec] = std::from_chars(v.data(), end, out);
    // from_chars reports success after reading just a prefix, so "2s" gives 2 with stop on the
    // "s"; comparing stop with end is what refuses it. isfinite is needed because from_chars does
    // accept "inf" and "nan".
    return ec == std::errc() && stop == end && std::isfinite(out);
}

// The shortest text that reads back as `d` ("0.5", not "0.500000").
std::string shown(double d) {
    // The shortest round-trip form of a double needs at most 24 characters, such as
    // "-2.2250738585072014e-308", so 32 leave room.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

// The limits of the timing flags: a frame from a tenth of a millisecond to a second, a run of
// at most a million seconds (about eleven days of game time).
constexpr double kMinDt = 1e-4;
// These limits also appear as digits in kUsage and in the messages parseArgs passes to its number
// helper; keep the three in step.
constexpr double kMaxDt = 1;
constexpr double kMaxSeconds = 1e6;
// Longer names than this are no file name on any system we run on.
constexpr size_t kMaxSceneName = 255;
// Larger than any screen or texture a GL driver gives us.
constexpr int kMaxWindowSide = 16384;

// "WxH" as two whole numbers from 1 to kMaxWindowSide, nothing before, between or after.
bool toSize(const std::string& v, int& width, int& height) {
    // For "1280x720" the first from_chars reads 1280 and stops at the "x", and the second starts
    // one past it and must end exactly at the end of the text.
    const char* end = v.data() + v.size();
    int w = 0, h = 0;
    const auto [x, ec1] = std::from_chars(v.data(), end, w);
    // The test for the end comes before *x, so "1280" alone is refused without reading past the
    // text.
    if (ec1 != std::errc() || x == end || *x != 'x') {
        return false;
    }
    const auto [stop, ec2] = std::from_chars(x + 1, end, h);
    if (ec2 != std::errc() || stop != end || w < 1 || h < 1 || w > kMaxWindowSide ||
        h > kMaxWindowSide) {
        return false;
    }
    // Written once both sides have passed, so a refused size leaves the caller's values alone.
    width = w;
    height = h;
    return true;
}

// Goes through the words once, left to right: a repeated option overwrites its earlier value,
// except --watch, which collects. Rules that tie options together wait until after the loop, since
// options may come in any order. On false, `error` is set and `a` may be partly filled, so the
// caller must not use it.
bool parseArgs(int argc, char** argv, Args& a, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string k = argv[i];
        // Takes the following word as the option's value, whatever it looks like, even one that
        // starts with a dash. Moving i here keeps the loop from reading that word as an option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = k + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A number from lo to hi; `range` says which in the error.
        auto number = [&](double& out, double lo, double hi, const char* range) {
            std::string v;
            if (!value(v)) {
                return false;
            }
            // toNumber has already refused NaN, which would otherwise slip through both
            // comparisons, as they are false for it. Both bounds are included in the range.
            if (!toNumber(v, out) || out < lo || out > hi) {
                error = k + " needs " + range + ", got \"" + vexa::clipped(v) + "\"";
                return false;
            }
            return true;
        };
        std::string s;
        if (k == "--help" || k == "-h") {
            // Leaves the program in the middle of parsing, so a bad option before --help is still
            // reported while one after it is not looked at.
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (k == "--scene") {
            if (!value(a.scene)) {
                return false;
            }
            // size() counts bytes, so a name with characters outside ASCII reaches the limit
            // sooner.
            if (a.scene.empty() || a.scene.size() > kMaxSceneName) {
                error = "--scene needs a scene name of 1 to " + std::to_string(kMaxSceneName) +
                        " characters, got " + std::to_string(a.scene.size());
                return false;
            }
        } else if (k == "--headless") {
            a.headless = true;
        } else if (k == "--seconds") {
            // The smallest double above 0 as the lower bound turns the inclusive check of `number`
            // into "above 0".
            if (!number(a.seconds, std::nextafter(0.0, 1.0), kMaxSeconds,
                        "a number of seconds above 0 and up to 1000000")) {
                return false;
            }
        } else if (k == "--dt") {
            if (!number(a.dt, kMinDt, kMaxDt, "a frame time from 0.0001 to 1 second")) {
                return false;
            }
        } else if (k == "--seed") {
            if (!value(s)) {
                return false;
            }
            const char* end = s.data() + s.size();
            // a.seed is unsigned, and from_chars takes no minus sign for such a type, so "-1" is
            // refused rather than wrapped to a huge seed. A value past 64 bits fails through ec.
            const auto [stop, ec] = std::from_chars(s.data(), end, a.seed);
            if (ec != std::errc() || stop != end) {
                error = "--seed needs a whole number from 0 to 18446744073709551615, got \"" +
                        vexa::clipped(s) + "\"";
                return false;
            }
        } else if (k == "--settings") {
            if (!value(a.settingsFile)) {
                return false;
            }
        } else if (k == "--user-data") {
            if (!value(a.userData)) {
                return false;
            }
        } else if (k == "--input") {
            if (!value(a.inputScript)) {
                return false;
            }
        } else if (k == "--watch") {
            if (!value(s)) {
                return false;
            }
            a.watches.push_back(s);
        } else if (k == "--after") {
            if (!value(a.after)) {
                return false;
            }
        } else if (k == "--watch-every") {
            if (!number(a.watchEvery, 0, kMaxSeconds, "a number of seconds from 0 to 1000000")) {
                return false;
            }
        } else if (k == "--screenshot") {
            if (!value(a.screenshot)) {
                return false;
            }
        } else if (k == "--at") {
            if (!number(a.at, 0, kMaxSeconds, "a number of seconds from 0 to 1000000")) {
                return false;
            }
        } else if (k == "--assets") {
            if (!value(a.assets)) {
                return false;
            }
        } else if (k == "--free-look") {
            a.freeLook = true;
        } else if (k == "--debug-view") {
            a.debugView = true;
        } else if (k == "--size") {
            if (!value(s)) {
                return false;
            }
            if (!toSize(s, a.width, a.height)) {
                error = "--size needs WIDTHxHEIGHT in pixels, each from 1 to " +
                        std::to_string(kMaxWindowSide) + ", got \"" + vexa::clipped(s) + "\"";
                return false;
            }
        } else {
            error = "unknown option " + vexa::clipped(k);
            return false;
        }
    }
    // The default frame time counts here too: --seconds 0.01 alone is refused, because 1/60 is
    // about 0.0167. Without --seconds there is no length to compare with.
    if (a.seconds > 0 && a.dt > a.seconds) {
        error = "--dt " + shown(a.dt) + " is longer than the whole run (--seconds " +
                shown(a.seconds) + ")";
        return false;
    }
    // Needed just when --seconds is given; otherwise main stretches the run to reach --at.
    if (a.headless && !a.screenshot.empty() && a.seconds > 0 && a.at > a.seconds) {
        error = "--at " + shown(a.at) + " is after the end of the run (--seconds " +
                shown(a.seconds) + "): no screenshot would be taken";
        return false;
    }
    // These options act through runScenario, which the windowed path does not call, so they are
    // refused instead of silently ignored. "--watch-every 0" passes, being the same as the
    // default.
    if (!a.headless &&
        (!a.inputScript.empty() || !a.watches.empty() || a.watchEvery > 0 || !a.after.empty())) {
        error = "--input, --watch, --watch-every and --after need --headless";
        return false;
    }
    return true;
}

// Reads a regular file whole; anything else (a folder, a FIFO, a device) is refused before it
// is opened, so a run never blocks on it.
bool readRegularFile(const std::string& path, std::string& out, std::string& why) {
    std::error_code ec;
    // status follows symbolic links, so a link to a regular file is accepted and a link to a
    // folder is refused.
    const auto status = std::filesystem::status(path, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = std::filesystem::is_directory(status) ? "is a directory" : "is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    std::stringstream b;
    // For an empty file this copies nothing and sets the fail bit on b, yet b.str() is still an
    // empty string, so the file counts as read.
    b << in.rdbuf();
    out = b.str();
    return true;
}

} // namespace

// Works in stages that depend on each other: arguments, window, world, settings, script, scene,
// checks against the scene, then the run. Exit code 2 means bad input from the user (options,
// settings, script or watch); 1 means the window, the scene or the screenshot failed; otherwise a
// headless run returns what runScenario gave and a windowed one 0.
int main(int argc, char** argv) {
    vexa::LaunchTiming timing(vexa::LaunchTiming::enabledByEnvironment());
    // Each printed line goes out whole, so the log's lines on stderr fall between them when both
    // streams share a pipe or a file.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    Args args;
    std::string error;
    if (!parseArgs(argc, argv, args, error)) {
        std::fprintf(stderr, "vexa: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    vexa::RuntimeOptions options;
    options.assets =
        args.assets.empty() ? vexa::defaultAssetRoot() : std::filesystem::path(args.assets);
    options.seed = args.seed;
    options.headless = args.headless;
    if (timing.enabled()) {
        // The callback holds `timing` by reference, which works because `timing` is declared first
        // in main and so is destroyed last.
        options.installed = [&timing](const char* facility) { timing.mark(facility); };
    }
    timing.mark("arguments");
    // Baking the UI font's atlas takes a good part of the time the window takes to open; a run
    // with a window starts the bake first so that the two overlap.
    std::future<engine::LoadedFont> font;
    // The same condition as for the window below: a headless run without a screenshot draws
    // nothing, so `font` stays invalid and is not handed over later.
    if (!args.headless || !args.screenshot.empty()) {
        font = engine::loadFontInBackground(engine::Font::defaultFile(options.assets));
    }

    // A screenshot needs a GL context: without a screen it renders into a hidden window
    // (SDL_VIDEODRIVER=offscreen works without an X server).
    std::unique_ptr<engine::Window> window;
    // Declared before the world, so it is destroyed after it; the options carry a plain pointer to
    // it that owns nothing.
    if (!args.headless || !args.screenshot.empty()) {
        try {
            engine::WindowConfig wc;
            // The config wants a long and a short side plus an orientation, so 720x1280 becomes
            // 1280, 720 and Portrait. Equal sides count as Landscape.
            wc.longSide = std::max(args.width, args.height);
            wc.shortSide = std::min(args.width, args.height);
            wc.orientation = args.width >= args.height ? engine::Orientation::Landscape
                                                       : engine::Orientation::Portrait;
            wc.hidden = args.headless;
            wc.vsync = !args.headless;
            window = std::make_unique<engine::Window>(wc);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "vexa: cannot open a window: %s\n", e.what());
            return 1;
        }
        options.window = window.get();
        // With a window there is something to render into, so the world is built as not headless
        // even for a hidden one. args.headless keeps the user's choice and still selects
        // runScenario further down.
        options.headless = false;
    }
    timing.mark("window");

    auto world = vexa::makeWorld(options);
    world->log().setStderrEnabled(true);
    if (font.valid()) {
        // The future is moved out, so `font` must not be used after this.
        world->service<engine::UiService>().useFontWhenLoaded(std::move(font));
    }

    // Settings: a scenario starts from a file and writes nowhere; a game keeps them durably.
    if (!args.settingsFile.empty()) {
        error = vexa::loadSettingsFile(args.settingsFile, world->service<engine::Settings>(),
                                       world->log());
        if (!error.empty()) {
            std::fprintf(stderr, "vexa: %s\n", error.c_str());
            return 2;
        }
    } else {
        const std::filesystem::path folder = args.userData.empty()
                                                 ? engine::defaultUserDataFolder()
                                                 : std::filesystem::path(args.userData);
        auto& s = world->addService<engine::FileSettings>(folder / "settings.json", world->log());
        // FileSettings is added under its own type; this makes a lookup of engine::Settings find
        // it too.
        world->exposeServiceAs<engine::Settings>(s);
    }
    timing.mark("settings");

    vexa::ScenarioOptions scenario;
    scenario.scene = args.scene;
    scenario.dt = args.dt;
    scenario.watchEvery = args.watchEvery;
    scenario.watches = args.watches;
    scenario.after = args.after;
    // A screenshot run lasts until its picture is taken unless told otherwise.
    scenario.seconds = args.seconds > 0          ? args.seconds
                       : args.screenshot.empty() ? 10
                                                 : args.at + args.dt;
    vexa::Script script;
    if (!args.inputScript.empty()) {
        std::string text, why;
        if (!readRegularFile(args.inputScript, text, why)) {
            std::fprintf(stderr, "vexa: --input %s: %s\n", args.inputScript.c_str(), why.c_str());
            return 2;
        }
        auto parsed = vexa::parseScript(text, args.inputScript, error);
        if (!parsed) {
            std::fprintf(stderr, "vexa: %s\n", error.c_str());
            return 2;
        }
        script = std::move(*parsed);
        // Has to follow the choice of scenario.seconds above, since it warns about events beyond
        // that length.
        vexa::warnAfterEnd(script, args.inputScript, scenario.seconds);
        for (const auto& w : script.warnings) {
            std::fprintf(stderr, "vexa: warning: %s\n", w.c_str());
        }
    }

    std::vector<std::string> errors;
    bool loaded = false;
    try {
        loaded = world->loadSceneNow(args.scene, &errors);
    } catch (const std::exception& e) {
        // Adds the exception to the list so that the count printed below includes it.
        errors.push_back(e.what());
        std::fprintf(stderr, "vexa: scene \"%s\": %s\n", args.scene.c_str(), e.what());
    }
    if (!loaded) {
        std::fprintf(stderr, "vexa: scene \"%s\" did not load (%zu errors)\n", args.scene.c_str(),
                     errors.size());
        return 1;
    }
    timing.mark("scene");

    // What only the loaded scene can tell, before the first frame runs.
    if (auto bad = vexa::checkScriptTargets(*world, script, args.inputScript); !bad.empty()) {
        std::fprintf(stderr, "vexa: %s\n", bad.c_str());
        return 2;
    }
    for (const auto& w : args.watches) {
        if (auto bad = vexa::checkWatch(*world, w); !bad.empty()) {
            std::fprintf(stderr, "vexa: --watch %s: %s\n", vexa::clipped(w).c_str(), bad.c_str());
            return 2;
        }
    }
    if (!args.after.empty()) {
        if (auto bad = vexa::checkWatch(*world, args.after); !bad.empty()) {
            std::fprintf(stderr, "vexa: --after %s: %s\n", vexa::clipped(args.after).c_str(),
                         bad.c_str());
            return 2;
        }
    }
    // Moved last, because the target check above still needs the events.
    scenario.script = std::move(script.events);

    if (args.freeLook) {
        vexa::addFreeLookCamera(*world);
    }
    // findService may return null, as in a world without a renderer; --debug-view then has no
    // effect.
    if (auto* renderer = world->findService<engine::Renderer>(); renderer && args.debugView) {
        renderer->setDebugDraw(true);
    }

    bool shot = false;
    bool shotFailed = false;
    if (!args.screenshot.empty()) {
        // Shared by both kinds of run: runScenario calls it with the scenario clock, the windowed
        // loop with its own. It captures main's locals by reference, and they outlive both runs.
        scenario.afterFrame = [&](double clock) {
            // The clock may be a sum of rounded frame times, so sixty frames of 1/60 can land a
            // hair under 1. The 1e-9 lets that frame count as --at 1 instead of taking the next
            // one.
            if (shot || clock + 1e-9 < args.at) {
                return;
            }
            // Set before the attempt, so a failed screenshot is reported once and not tried again
            // on the following frames.
            shot = true;
            std::string why;
            auto* renderer = world->findService<engine::Renderer>();
            if (!renderer || !renderer->screenshot(args.screenshot, &why)) {
                std::fprintf(stderr, "vexa: screenshot failed: %s\n", why.c_str());
                shotFailed = true;
            }
        };
    }

    if (args.headless) {
        const int rc = vexa::runScenario(*world, scenario, stdout);
        // A failure code from the scenario wins. After a good run, a screenshot that failed or was
        // never reached, for instance because the run ended before --at, still gives 1 so that a
        // calling script notices the absent picture.
        return rc != 0 ? rc : (shotFailed || (!args.screenshot.empty() && !shot)) ? 1 : 0;
    }

    engine::WindowInput feed(*window, world->service<engine::Input>());
    engine::FrameLoopOptions loop;
    double clock = 0;
    // `first` lives inside the lambda, which is why it is mutable: the mark is made on the first
    // call and skipped afterwards.
    loop.afterFrame = [&, first = true](engine::World& w) mutable {
        if (first) {
            first = false;
            timing.mark("first frame");
        }
        // Uses the unscaled frame time, so --seconds and --at go on counting when the game slows
        // or stops its time scale.
        clock += w.time().unscaledDelta;
        if (scenario.afterFrame) {
            scenario.afterFrame(clock);
        }
        // Tested after the screenshot hook, so a picture due on the frame that asks to quit is
        // still taken. Returning false ends the loop.
        if (const auto* platform = w.findService<game::Platform>();
            platform && platform->quitRequested()) {
            return false;
        }
        // A negative args.seconds means no limit; the loop then runs until the window is closed or
        // the game asks to quit.
        return args.seconds < 0 || clock < args.seconds;
    };
    if (timing.enabled()) {
        loop.afterPresent = [&timing](engine::World&) { timing.firstFramePresented(stderr); };
    }
    engine::runFrameLoop(*world, feed, loop);
    return shotFailed ? 1 : 0;
}
