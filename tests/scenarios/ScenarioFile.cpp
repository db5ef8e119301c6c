/*
 * Turns the JSON of a scenario into a validated Scenario, builds the argument list of the game run
 * from it, and judges the lines that run printed. ScenarioCheck calls readScenario, then
 * commandLine, then check, passing the same Scenario along; check relies on what reading enforced,
 * such as a frame time above 0 and times that are not negative. Reading stops at the first fault
 * with one message, while judging collects a message for each broken expectation once the number
 * of lines is accepted. Which frames an expectation looks at travels between the two in atEnd, at,
 * from and to, where -1 marks a time that was not given.
 */
#include "ScenarioFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

namespace scenario {

namespace {

bool isNumber(const json& j) {
    return j.is_number();
}

// The shortest text that reads back as the same number ("0.1", "12"): for command lines and
// messages.
std::string number(double d) {
    char buf[64];
    // to_chars writes no terminating zero, so the string is built from the start and the returned
    // end. It also ignores the locale, which keeps the decimal point a point on the command line.
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, end) : "?";
}

// Accepts a finite number of at least 0 and leaves `out` untouched otherwise, so a field keeps its
// default when reading fails. Zero passes here; callers that need a positive value, as for
// "seconds" and "dt", test that themselves.
bool readTime(const json& j, double& out) {
    if (!j.is_number() || !std::isfinite(j.get<double>()) || j.get<double>() < 0) {
        return false;
    }
    out = j.get<double>();
    return true;
}

// Compares `got` with `want` by `test`, element by element when `want` is an array (a null
// element in `want` is not compared).
template <class Test> bool compare(const json& got, const json& want, Test test) {
    if (want.is_array()) {
        // The lengths must match even where elements are null: [1, 1.5] against a position of
        // three values fails, while [1, 1.5, null] ignores the third one.
        if (!got.is_array() || got.size() != want.size()) {
            return false;
        }
        for (size_t i = 0; i < want.size(); ++i) {
            if (!want[i].is_null() && !compare(got[i], want[i], test)) {
                return false;
            }
        }
        return true;
    }
    // JSON booleans are not numbers to is_number, so a flag that is true fails "above" 0 instead
    // of counting as 1. A missing value arrives as null and fails here too.
    return got.is_number() && want.is_number() && test(got.get<double>(), want.get<double>());
}

// Allows a number or a flat array of numbers and nulls. A null standing alone is refused, since it
// would leave nothing to compare.
bool validShape(const json& want) {
    if (want.is_array()) {
        return std::all_of(want.begin(), want.end(),
                           [](const json& e) { return e.is_null() || e.is_number(); });
    }
    return isNumber(want);
}

std::optional<Expectation> readExpectation(const json& j, int index, std::string& error) {
    // Returning nullopt from the lambda lets each check set the message and leave in one
    // statement. The text carries only the expectation's place; readScenario puts the file name in
    // front.
    auto fail = [&](const std::string& msg) {
        error = "expect #" + std::to_string(index) + ": " + msg;
        return std::nullopt;
    };
    if (!j.is_object()) {
        return fail("an expectation is an object");
    }
    Expectation e;
    e.index = index;
    static const char* kKeys[] = {"watch", "at",     "from",  "to",    "ever",    "equals",
                                  "near",  "within", "above", "below", "changed", "since"};
    for (const auto& [k, v] : j.items()) {
        // An unknown key is an error rather than ignored, because a misspelt "within" or "ever"
        // would otherwise silently change what is tested.
        if (std::none_of(std::begin(kKeys), std::end(kKeys),
                         [&](const char* key) { return k == key; })) {
            return fail("unknown key \"" + k + "\"");
        }
    }
    // The order of these tests matters: operator[] on a const json needs the key to exist, and
    // converting a value of the wrong type throws. ScenarioCheck calls readScenario outside its
    // try blocks, so wrong types have to end as messages, not exceptions.
    if (!j.contains("watch") || !j["watch"].is_string() || j["watch"].get<std::string>().empty()) {
        return fail("\"watch\" names what to look at (a --watch expression or \"scene\")");
    }
    e.watch = j["watch"];
    if (j.contains("at")) {
        if (j.contains("from") || j.contains("to")) {
            return fail("either \"at\" or \"from\" and \"to\"");
        }
        // With "end", `at` stays -1 and only atEnd is set. Later code tells the three forms apart
        // by these fields: atEnd first, then at >= 0, else the range.
        if (j["at"] == "end") {
            e.atEnd = true;
        } else if (!readTime(j["at"], e.at)) {
            return fail("\"at\" is a time in seconds or \"end\"");
        }
    } else if (j.contains("from") || j.contains("to")) {
        if (!j.contains("from") || !j.contains("to") || !readTime(j["from"], e.from) ||
            !readTime(j["to"], e.to) || e.to < e.from) {
            return fail("\"from\" and \"to\" are times in seconds, from before to");
        }
    } else {
        return fail("say when: \"at\" (seconds or \"end\") or \"from\" and \"to\"");
    }
    if (j.contains("ever")) {
        // `from` is still -1 unless a range was read, so this refuses "ever" beside "at", even
        // when it is false.
        if (!j["ever"].is_boolean() || e.from < 0) {
            return fail("\"ever\" is true or false, with \"from\" and \"to\"");
        }
        e.ever = j["ever"];
    }
    if (j.contains("equals")) {
        e.equals = j["equals"];
    }
    if (j.contains("near")) {
        if (!validShape(j["near"])) {
            return fail("\"near\" is a number or an array of numbers (null: any)");
        }
        e.near = j["near"];
        if (j.contains("within")) {
            if (!j["within"].is_number() || !(j["within"].get<double>() >= 0)) {
                return fail("\"within\" is a number of at least 0");
            }
            e.within = j["within"];
        }
    } else if (j.contains("within")) {
        return fail("\"within\" goes with \"near\"");
    }
    for (const char* k : {"above", "below"}) {
        if (j.contains(k)) {
            if (!validShape(j[k])) {
                return fail(std::string("\"") + k +
                            "\" is a number or an array of numbers (null: any)");
            }
            (std::string(k) == "above" ? e.above : e.below) = j[k];
        }
    }
    if (j.contains("changed")) {
        // A negative `at` means that "end" or a range was given. A change needs one definite frame
        // to compare with the earlier one, so both are refused.
        if (!j["changed"].is_boolean() || e.at < 0) {
            return fail("\"changed\" is true or false, with \"at\" a time");
        }
        e.changed = j["changed"].get<bool>();
        // `since` may equal `at`, which compares a frame with itself. Left out, it stays 0 and the
        // comparison is with the first frame.
        if (j.contains("since") && (!readTime(j["since"], e.since) || e.since > e.at)) {
            return fail("\"since\" is a time in seconds before \"at\"");
        }
    } else if (j.contains("since")) {
        return fail("\"since\" goes with \"changed\"");
    }
    // These test whether a key was given, not its value, so "equals": false or "equals": null
    // counts. Without this check an expectation with only a time would hold on any frame.
    if (!e.equals && !e.near && !e.above && !e.below && !e.changed) {
        return fail("say what to expect: \"equals\", \"near\", \"above\", \"below\" or "
                    "\"changed\"");
    }
    return e;
}

// Frame i of the run ends at (i + 1) * dt; the line of time t is the frame that ends nearest t.
std::optional<size_t> lineAt(const Scenario& s, double t, size_t count) {
    // With dt 0.5, a time of 1.0 gives round(2) - 1 = 1, the second line. Time 0 gives -1 and so
    // no line, as no frame ends there. Rounding also absorbs the small error of the division,
    // which truncation would turn into the frame before.
    const double frame = std::round(t / s.dt) - 1;
    if (frame < 0 || frame >= static_cast<double>(count)) {
        return std::nullopt;
    }
    return static_cast<size_t>(frame);
}

const json& valueOf(const json& line, const std::string& watch) {
    // A reference is returned, so the null for an absent watch has to outlive the call; hence the
    // static. Callers see a missing value as null, which "equals": null accepts.
    static const json missing;
    const auto it = line.find(watch);
    return it == line.end() ? missing : *it;
}

// Why the value breaks the expectation's value tests, or empty.
std::string broken(const Expectation& e, const json& got) {
    std::vector<std::string> why;
    // This is exact JSON equality, with no tolerance: 1 equals 1.0, but true does not equal 1.
    // Computed fractions belong under "near". The tests below run even after one fails, so the
    // message lists each unmet wish.
    if (e.equals && got != *e.equals) {
        why.push_back("wanted " + e.equals->dump());
    }
    if (e.near &&
        !compare(got, *e.near, [&](double g, double w) { return std::abs(g - w) <= e.within; })) {
        why.push_back("wanted " + e.near->dump() + " within " + number(e.within));
    }
    if (e.above && !compare(got, *e.above, [](double g, double w) { return g > w; })) {
        why.push_back("wanted above " + e.above->dump());
    }
    if (e.below && !compare(got, *e.below, [](double g, double w) { return g < w; })) {
        why.push_back("wanted below " + e.below->dump());
    }
    std::string out;
    for (const auto& w : why) {
        out += (out.empty() ? "" : ", ") + w;
    }
    return out;
}

} // namespace

std::vector<std::string> Scenario::watches() const {
    std::vector<std::string> out;
    for (const auto& e : expect) {
        // Searching the list instead of using a set keeps the order of first use, so the same
        // scenario gives the same command line.
        if (e.watch != "scene" && std::find(out.begin(), out.end(), e.watch) == out.end()) {
            out.push_back(e.watch);
        }
    }
    return out;
}

std::optional<Scenario> readScenario(const json& j, const std::string& name, std::string& error) {
    auto fail = [&](const std::string& msg) {
        error = name + ".json: " + msg;
        return std::nullopt;
    };
    if (!j.is_object()) {
        return fail("a scenario is a JSON object");
    }
    static const char* kKeys[] = {"what",  "scene",  "seconds",  "dt",    "seed",
                                  "input", "expect", "settings", "after", "settingsAfter"};
    for (const auto& [k, v] : j.items()) {
        if (std::none_of(std::begin(kKeys), std::end(kKeys),
                         [&](const char* key) { return k == key; })) {
            return fail("unknown key \"" + k + "\"");
        }
    }
    Scenario s;
    s.name = name;
    if (!j.contains("what") || !j["what"].is_string()) {
        return fail("\"what\" says in a sentence what the playthrough shows");
    }
    s.what = j["what"];
    if (j.contains("scene")) {
        if (!j["scene"].is_string()) {
            return fail("\"scene\" is a scene name");
        }
        s.scene = j["scene"];
    }
    // A length of 0 passes readTime and needs its own test. The same goes for "dt" below, by which
    // lineAt and check divide.
    if (!j.contains("seconds") || !readTime(j["seconds"], s.seconds) || s.seconds <= 0) {
        return fail("\"seconds\", the length of the run, is a number above 0");
    }
    if (j.contains("dt") && (!readTime(j["dt"], s.dt) || s.dt <= 0)) {
        return fail("\"dt\", the frame time, is a number above 0");
    }
    if (j.contains("seed")) {
        const json& seed = j["seed"];
        // The JSON parser stores a whole number without a minus sign as unsigned, but JSON built
        // in C++ from an int is signed. The second test lets such a value through when it is not
        // negative.
        if (!seed.is_number_unsigned() &&
            !(seed.is_number_integer() && seed.get<long long>() >= 0)) {
            return fail("\"seed\" is a whole number of at least 0");
        }
        s.seed = seed.get<unsigned long long>();
    }
    if (j.contains("settings")) {
        if (!j["settings"].is_object()) {
            return fail("\"settings\" is an object of integers");
        }
        s.settings = j["settings"];
    }
    if (j.contains("after")) {
        if (!j["after"].is_string() || j["after"].get<std::string>().empty()) {
            return fail("\"after\" is a watch that reads true when the run's clock starts");
        }
        s.after = j["after"];
    }
    if (j.contains("settingsAfter")) {
        const json& after = j["settingsAfter"];
        if (!after.is_object() || std::any_of(after.begin(), after.end(), [](const json& v) {
                return !v.is_number_integer();
            })) {
            return fail("\"settingsAfter\" is an object of integers");
        }
        s.settingsAfter = after;
    }
    if (j.contains("input")) {
        if (!j["input"].is_array()) {
            return fail("\"input\" is an array of script lines");
        }
        for (const auto& line : j["input"]) {
            if (!line.is_string()) {
                return fail("\"input\" is an array of script lines");
            }
            s.input.push_back(line);
        }
    }
    if (!j.contains("expect") || !j["expect"].is_array() || j["expect"].empty()) {
        return fail("\"expect\" lists what the run must show");
    }
    int index = 0;
    for (const auto& e : j["expect"]) {
        auto x = readExpectation(e, ++index, error);
        if (!x) {
            error = name + ".json: " + error;
            return std::nullopt;
        }
        // A time not given is -1, so max picks the one in use; "end" cannot lie too late. Half a
        // frame of slack matches the rounding in lineAt: with 2 seconds and dt 0.5, a time of 2.2
        // passes and still means the fourth line, while 2.3 is refused.
        const double last = x->atEnd ? 0 : std::max(x->at, x->to);
        if (last > s.seconds + s.dt / 2) {
            return fail("expect #" + std::to_string(index) + " looks past the end of the run");
        }
        if (!x->atEnd && std::min(x->at < 0 ? x->from : x->at, x->since) < 0) {
            return fail("expect #" + std::to_string(index) + " looks before the run");
        }
        s.expect.push_back(std::move(*x));
    }
    return s;
}

std::vector<std::string> commandLine(const Scenario& s, const std::string& settingsFile,
                                     const std::string& inputFile) {
    // Each option and each value is an element of its own, since the checker hands the list to
    // posix_spawn without a shell. A watch or path with spaces therefore needs no quoting.
    std::vector<std::string> args = {"--headless", "--scene",         s.scene,
                                     "--seconds",  number(s.seconds), "--dt",
                                     number(s.dt), "--seed",          std::to_string(s.seed)};
    // Always from a settings file of its own (an empty one when the scenario names none), so the
    // settings stored on the machine that runs it never leak into a run. A run that checks what
    // is stored afterwards keeps that file as its durable store, in the file's own folder.
    if (s.settingsAfter) {
        args.insert(args.end(),
                    {"--user-data", std::filesystem::path(settingsFile).parent_path().string()});
    } else {
        args.insert(args.end(), {"--settings", settingsFile});
    }
    if (!s.after.empty()) {
        args.insert(args.end(), {"--after", s.after});
    }
    if (!s.input.empty()) {
        args.insert(args.end(), {"--input", inputFile});
    }
    for (const auto& w : s.watches()) {
        args.insert(args.end(), {"--watch", w});
    }
    return args;
}

std::vector<std::string> check(const Scenario& s, const std::vector<json>& lines) {
    std::vector<std::string> failures;
    // Rounded because the quotient can land just under a whole number: 0.3 / 0.1 comes out
    // slightly below 3, and a plain cast would expect 2 lines.
    const auto frames = static_cast<size_t>(std::llround(s.seconds / s.dt));
    // A run the app quit ends with the frame of the quit, its last line saying so.
    const bool quit = !lines.empty() && lines.size() < frames && lines.back().is_object() &&
                      lines.back().value("app:quit", false);
    // A line's position is its only link to time here, so with a wrong count each lookup could hit
    // the wrong frame. One message about the count replaces the whole comparison.
    if (lines.size() != frames && !quit) {
        failures.push_back("the run printed " + std::to_string(lines.size()) + " lines for " +
                           std::to_string(frames) + " frames");
        return failures;
    }
    auto valueAt = [&](const Expectation& e, size_t line) -> const json& {
        return e.watch == "scene" ? valueOf(lines[line], "scene") : valueOf(lines[line], e.watch);
    };
    auto clock = [&](size_t line) { return number(static_cast<double>(line + 1) * s.dt); };
    for (const Expectation& e : s.expect) {
        const std::string head = "expect #" + std::to_string(e.index) + " (" + e.watch + ")";
        std::vector<size_t> range;
        if (e.atEnd) {
            // After an early quit this is the frame of the quit, not the one at `seconds`. An
            // expectation at a time after the quit finds no line below and fails.
            range.push_back(lines.size() - 1);
        } else if (e.at >= 0) {
            if (auto l = lineAt(s, e.at, lines.size())) {
                range.push_back(*l);
            } else {
                failures.push_back(head + ": no frame ends at " + number(e.at) + " s");
                continue;
            }
        } else {
            for (size_t l = 0; l < lines.size(); ++l) {
                const double t = static_cast<double>(l + 1) * s.dt;
                // Half a frame of slack on both sides keeps rounding errors from dropping an edge
                // frame. With dt 0.5, from 0 to 1 takes the frames ending at 0.5 and 1.0; the
                // next, at 1.5, is past 1.25.
                if (t >= e.from - s.dt / 2 && t <= e.to + s.dt / 2) {
                    range.push_back(l);
                }
            }
        }
        // An empty range must fail by itself: the loop below would find no break, and the
        // expectation would pass without a single frame looked at. From 0 to 0 is such a case, as
        // the first frame ends a whole dt later.
        if (range.empty()) {
            failures.push_back(head + ": no frame from " + number(e.from) + " to " + number(e.to) +
                               " s");
            continue;
        }
        bool anyHeld = false;
        std::string firstBreak;
        for (size_t l : range) {
            const json& got = valueAt(e, l);
            std::string why = broken(e, got);
            if (e.changed) {
                const size_t base = e.since <= 0 ? 0 : lineAt(s, e.since, lines.size()).value_or(0);
                const json& before = valueAt(e, base);
                // The inner comparison says whether the value changed, the outer one whether that
                // differs from the wish, so one test serves both "changed": true and false. The
                // values are compared exactly, so the slightest drift is a change.
                if ((got != before) != *e.changed) {
                    why += std::string(why.empty() ? "" : ", ") +
                           (*e.changed ? "wanted a change from " : "wanted no change from ") +
                           before.dump() + " at " + clock(base) + " s";
                }
            }
            // A frame holds only when all its tests do, so "ever" needs one frame that meets them
            // together, not one for each. Only the first break is kept, which points to where the
            // trouble began.
            if (why.empty()) {
                anyHeld = true;
            } else if (firstBreak.empty()) {
                firstBreak = "at " + clock(l) + " s it is " + got.dump() + "; " + why;
            }
        }
        if (e.ever && !anyHeld) {
            failures.push_back(head + ": never held from " + number(e.from) + " to " +
                               number(e.to) + " s (" + firstBreak + ")");
        } else if (!e.ever && !firstBreak.empty()) {
            failures.push_back(head + ": " + firstBreak);
        }
    }
    return failures;
}

} // namespace scenario
