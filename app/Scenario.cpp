/*
 * Drives a world from a timed text script and prints watched values as JSON lines. parseScript
 * turns text into events sorted by time; warnAfterEnd, checkScriptTargets and checkWatch report
 * mistakes without running anything; runScenario applies due events through applyEvent, steps the
 * world by a fixed dt and reads the watches with watchValue. The two target checks answer with an
 * empty string when nothing is wrong. They may look into other scenes, whereas a run sees the
 * world as it is at that moment.
 */
#include "app/Scenario.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include <filesystem>

#include "app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "engine/window/WindowInput.h"
#include "game/shell/Platform.h"

namespace vexa {

using engine::ButtonCommand;
using engine::Input;
using nlohmann::json;
using Kind = ScriptEvent::Kind;

namespace {

// The axes the game's controls read.
constexpr const char* kAxes[] = {"Vertical", "Horizontal", "Mouse X", "Mouse Y"};

// A whole word as a finite number: "1e400", "nan", "1.5x" are not.
bool toDouble(const std::string& s, double& out) {
    // from_chars ignores the locale and takes no leading space or plus sign, so "+1" fails, as
    // does the empty word that a pair of quotes yields. It does read "inf", which isfinite then
    // turns away.
    const char* end = s.data() + s.size();
    const auto [stop, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && stop == end && std::isfinite(out);
}

// A number from lo to hi, kept as a float (a tiny one such as 1e-50 becomes 0).
bool toFloat(const std::string& s, double lo, double hi, float& out) {
    // The range is checked as a double, before narrowing, so the cast cannot overflow. On failure
    // `out` keeps its old value.
    double d = 0;
    if (!toDouble(s, d) || d < lo || d > hi) {
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

// Refuses a number that does not fit an int, such as 2147483648, as well as trailing characters,
// as in "12x".
bool toInt(const std::string& s, int& out) {
    const char* end = s.data() + s.size();
    const auto [stop, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && stop == end;
}

// The argument counts leave out the time and the command word, and both bounds are inclusive.
struct CommandShape {
    const char* name;
    Kind kind;
    size_t minArgs;
    size_t maxArgs;
};

// Commands and how many words follow them; an unquoted path may contain spaces, so path commands
// take the rest of the line.
constexpr size_t kRest = 1000;
// The minimum counts the path as one word plus the numbers after it: 2 for hold (path, seconds)
// and 4 for place (path, x, y, z). parseScript relies on these minimums when it indexes words. A
// new command needs a row here, a case in parseScript and one in applyEvent.
constexpr CommandShape kCommands[] = {
    {"axis", Kind::Axis, 2, 2},
    {"touch", Kind::Touch, 4, 4},
    {"press", Kind::Press, 1, kRest},
    {"hold", Kind::Hold, 2, kRest},
    {"down", Kind::Down, 1, kRest},
    {"up", Kind::Up, 1, kRest},
    {"back", Kind::Back, 0, 0},
    {"key", Kind::Key, 2, 2},
    {"setting", Kind::Setting, 2, 2},
    {"background", Kind::Background, 0, 0},
    {"foreground", Kind::Foreground, 0, 0},
    {"accel", Kind::Accel, 3, 3},
    {"place", Kind::Place, 4, kRest},
};

// Joins the words from `from` up to but not including `to` with single spaces. A run of spaces in
// an unquoted path therefore shrinks to one; quoting the path keeps it as written.
std::string joinFrom(const std::vector<std::string>& w, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        out += (i > from ? " " : "") + w[i];
    }
    return out;
}

// Splits a line into words; a double-quoted word keeps its spaces. False on an open quote.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    // A quote also ends an unquoted word, so ab"c d" gives the two words ab and c d. An empty pair
    // of quotes gives an empty word, and there is no escape for a quote inside quotes.
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
        } else if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                return false;
            }
            words.push_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const size_t from = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) &&
                   line[i] != '"') {
                ++i;
            }
            words.push_back(line.substr(from, i - from));
        }
    }
    return true;
}

// The kinds whose name must lead to a button, toggle or dropdown.
bool isButtonCommand(Kind k) {
    return k == Kind::Press || k == Kind::Hold || k == Kind::Down || k == Kind::Up;
}

std::string at(const std::string& name, int line) {
    return name + ":" + std::to_string(line) + ": ";
}

} // namespace

// Keeps messages short when a script holds a very long word: 64 characters pass whole, while 65
// become the first 64 and three dots.
std::string clipped(std::string_view word) {
    constexpr size_t kShown = 64;
    return word.size() > kShown ? std::string(word.substr(0, kShown)) + "..." : std::string(word);
}

// Used for script lines and for "axis:" watches, so both accept the same names.
bool isKnownAxis(const std::string& name) {
    return std::any_of(std::begin(kAxes), std::end(kAxes),
                       [&](const char* a) { return name == a; });
}

// Stops at the first error, with `error` set and no script returned. Doubtful but usable lines add
// a warning and stay in the script. Text without any commands gives an empty script, not an error.
std::optional<Script> parseScript(const std::string& text, const std::string& name,
                                  std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    double latest = 0;
    int latestLine = 0;
    while (std::getline(in, line)) {
        ++number;
        // Returns nullopt itself, so that `return fail(...)` both records the message and leaves
        // parseScript.
        auto fail = [&](const std::string& msg) {
            error = at(name, number) + msg;
            return std::nullopt;
        };
        // Blank as the word splitter sees it (isspace), so a line of a vertical tab has no words.
        const size_t first = line.find_first_not_of(" \t\n\v\f\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        std::vector<std::string> w;
        if (!splitWords(line, w)) {
            return fail("a quote is not closed");
        }
        ScriptEvent e;
        e.line = number;
        // w[0] exists: the line holds something other than white space, so a successful split gave
        // at least one word.
        if (!toDouble(w[0], e.time) || e.time < 0) {
            return fail("a line starts with a time in seconds, got \"" + clipped(w[0]) + "\"");
        }
        if (w.size() < 2) {
            return fail("missing command");
        }
        const CommandShape* shape = nullptr;
        for (const auto& c : kCommands) {
            if (w[1] == c.name) {
                shape = &c;
            }
        }
        if (!shape) {
            return fail("unknown command \"" + clipped(w[1]) + "\"");
        }
        // Leaves out the time and the command: "2 hold Menu/Play 1.5" has 4 words and so 2
        // arguments.
        const size_t args = w.size() - 2;
        if (args < shape->minArgs || args > shape->maxArgs) {
            return fail("\"" + clipped(w[1]) + "\" takes " + std::to_string(shape->minArgs) +
                        (shape->maxArgs > shape->minArgs ? " or more" : "") + " arguments, got " +
                        std::to_string(args));
        }
        e.kind = shape->kind;
        switch (e.kind) {
        case Kind::Axis:
            e.name = w[2];
            if (!isKnownAxis(e.name)) {
                return fail("unknown axis \"" + clipped(e.name) +
                            "\" (Vertical, Horizontal, \"Mouse X\" or \"Mouse Y\")");
            }
            if (!toFloat(w[3], -1, 1, e.x)) {
                return fail("axis value must be a number from -1 to 1, got \"" + clipped(w[3]) +
                            "\"");
            }
            break;
        case Kind::Touch:
            if (!toInt(w[2], e.number) || e.number < 0 || e.number > 99 ||
                (w[3] != "down" && w[3] != "move" && w[3] != "up") ||
                !toFloat(w[4], -1e5, 1e5, e.x) || !toFloat(w[5], -1e5, 1e5, e.y)) {
                return fail("touch FINGER down|move|up X Y (finger 0 to 99, pixels within "
                            "100000)");
            }
            // The first letter is enough to tell the phases apart: 'd', 'm' or 'u', which
            // applyEvent tests.
            e.phase = w[3][0];
            break;
        case Kind::Press:
        case Kind::Down:
        case Kind::Up:
            e.name = joinFrom(w, 2, w.size());
            break;
        case Kind::Hold:
            // The last word is the duration and the words between are the path: "2 hold Main
            // Menu/Play 1.5" joins words 2 and 3 into "Main Menu/Play".
            e.name = joinFrom(w, 2, w.size() - 1);
            if (!toDouble(w.back(), e.seconds) || e.seconds < 0) {
                return fail("hold PATH SECONDS");
            }
            break;
        case Kind::Key:
            e.name = w[2];
            if (w[3] != "down" && w[3] != "up") {
                return fail("key NAME down|up");
            }
            e.phase = w[3][0];
            // A name that is not recognised only earns a warning; the event still runs with the
            // name as written.
            if (!engine::isKeyName(e.name)) {
                script.warnings.push_back(at(name, number) + "\"" + clipped(e.name) +
                                          "\" is not a key name the window sends (\"w\", "
                                          "\"space\", \"left shift\"...)");
            }
            break;
        case Kind::Setting:
            e.name = w[2];
            if (!toInt(w[3], e.number)) {
                return fail("setting KEY INTEGER (a 32-bit integer), got \"" + clipped(w[3]) +
                            "\"");
            }
            break;
        case Kind::Accel:
            if (!toFloat(w[2], -100, 100, e.x) || !toFloat(w[3], -100, 100, e.y) ||
                !toFloat(w[4], -100, 100, e.z)) {
                return fail("accel X Y Z (numbers from -100 to 100)");
            }
            break;
        case Kind::Place: {
            // The argument minimum makes n at least 6, so n - 3 cannot cut into the command. In "1
            // place Old Chair 2 0 -3", n is 7, the path is words 2 and 3, and the position is
            // words 4 to 6.
            const size_t n = w.size();
            e.name = joinFrom(w, 2, n - 3);
            if (!toFloat(w[n - 3], -1e5, 1e5, e.x) || !toFloat(w[n - 2], -1e5, 1e5, e.y) ||
                !toFloat(w[n - 1], -1e5, 1e5, e.z)) {
                return fail("place PATH X Y Z (a position within 100000)");
            }
            break;
        }
        case Kind::Back:
        case Kind::Background:
        case Kind::Foreground:
            break;
        }
        // `latest` stays at the highest time so far, so with times 5, 3, 4 both later lines are
        // warned about against the line of 5. An equal time is in order and gets no warning.
        if (e.time < latest) {
            script.warnings.push_back(
                at(name, number) + "time " + w[0] + " comes before the time of line " +
                std::to_string(latestLine) + "; the events run in time order");
        } else {
            latest = e.time;
            latestLine = number;
        }
        script.events.push_back(std::move(e));
    }
    // The stable sort keeps events of equal time in the order of their lines, which matters for a
    // down and an up at the same moment.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return script;
}

// An event at exactly the end is too late as well: a 10 s run in steps of 0.1 s starts its last
// frame at 9.9 s.
void warnAfterEnd(Script& script, const std::string& name, double seconds) {
    for (const ScriptEvent& e : script.events) {
        if (e.time >= seconds) {
            std::ostringstream msg;
            msg << at(name, e.line) << "at " << e.time << " s, after the end of the run ("
                << seconds << " s): never runs";
            script.warnings.push_back(msg.str());
        }
    }
}

namespace {

// The shipped scenes other than the loaded one, loaded on first need into worlds of their own, so
// that a script may press the buttons of a scene the run goes on to (the splash leads to the
// menu, the menu to the house).
class OtherScenes {
public:
    explicit OtherScenes(const engine::World& world) : world_(world) {}

    // The object belongs to a world held in worlds_, so the pointer is good only while this
    // OtherScenes lives.
    engine::GameObject* find(const std::string& path) {
        if (!loaded_) {
            loadAll();
        }
        for (const auto& w : worlds_) {
            if (engine::GameObject* o = w->findByPath(path)) {
                return o;
            }
        }
        return nullptr;
    }

private:
    void loadAll() {
        // Set before the work, so a folder that cannot be read or a scene that fails to load is
        // not tried again on the next lookup.
        loaded_ = true;
        const std::filesystem::path folder = world_.assets().root() / "scenes";
        std::error_code ec;
        // With the error code, a missing folder gives no entries instead of an exception. The
        // order of entries is unspecified, so when two scenes share a path, either may answer.
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            const std::string scene = entry.path().stem().string();
            if (entry.path().extension() != ".json" || scene == world_.sceneName()) {
                continue;
            }
            auto w = makeWorld({world_.assets().root(), 1, true, nullptr});
            w->log().setStderrEnabled(false);
            if (w->loadSceneNow(scene)) {
                worlds_.push_back(std::move(w));
            }
        }
    }

    const engine::World& world_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<engine::World>> worlds_;
};

} // namespace

// Returns the message for the first event whose target is missing or unsuitable, or an empty
// string. It goes through events in time order, so that need not be the first bad line of the
// text.
std::string checkScriptTargets(engine::World& world, const Script& script,
                               const std::string& name) {
    OtherScenes others(world);
    for (const ScriptEvent& e : script.events) {
        if (!isButtonCommand(e.kind) && e.kind != Kind::Place) {
            continue;
        }
        // The path is tried before the bare name, the same order applyEvent uses for place. Other
        // scenes are searched by path, and for button commands alone: the target of a place must
        // be in the world passed in.
        engine::GameObject* o = world.findByPath(e.name);
        if (!o) {
            o = world.find(e.name);
        }
        if (!o && isButtonCommand(e.kind)) {
            o = others.find(e.name);
        }
        if (!o) {
            return at(name, e.line) + "no object at \"" + clipped(e.name) + "\"";
        }
        if (isButtonCommand(e.kind) && !o->getComponent<engine::Button>() &&
            !o->getComponent<engine::Toggle>() && !o->getComponent<engine::Dropdown>()) {
            return at(name, e.line) + "\"" + clipped(e.name) +
                   "\" has no button, toggle or dropdown";
        }
    }
    return {};
}

namespace {

// Carries out one event at once. A missing object or input service is logged with the script line
// and the run goes on.
void applyEvent(engine::World& world, const ScriptEvent& e) {
    // Setting and place need no input service, so they are dealt with before it is looked up and
    // work without one.
    if (e.kind == Kind::Setting) {
        world.service<engine::Settings>().setInt(e.name, e.number);
        return;
    }
    if (e.kind == Kind::Place) {
        engine::GameObject* o = world.findByPath(e.name);
        if (!o) {
            o = world.find(e.name);
        }
        if (!o) {
            world.log().error("script line " + std::to_string(e.line) + ": no object at \"" +
                              clipped(e.name) + "\" to place");
            return;
        }
        o->transform().setPosition({e.x, e.y, e.z});
        if (auto* physics = world.findService<engine::PhysicsWorld>()) {
            physics->syncTransforms(); // the body is where the object now is
        }
        return;
    }
    Input* input = world.findService<Input>();
    if (!input) {
        world.log().error("script line " + std::to_string(e.line) + ": no input service");
        return;
    }
    switch (e.kind) {
    case Kind::Axis:
        input->setAxis(e.name, "script", e.x);
        break;
    case Kind::Touch:
        if (e.phase == 'd') {
            input->touchDown(e.number, {e.x, e.y});
        } else if (e.phase == 'm') {
            input->touchMove(e.number, {e.x, e.y});
        } else {
            input->touchUp(e.number, {e.x, e.y});
        }
        break;
    case Kind::Press:
        input->queueButton({e.name, ButtonCommand::Kind::Click});
        break;
    // A hold starts as a plain down; runScenario remembers when it ends and queues the matching
    // up.
    case Kind::Hold:
    case Kind::Down:
        input->queueButton({e.name, ButtonCommand::Kind::Down});
        break;
    case Kind::Up:
        input->queueButton({e.name, ButtonCommand::Kind::Up});
        break;
    case Kind::Back:
        input->pressBack();
        break;
    case Kind::Key:
        input->setKey(e.name, e.phase == 'd');
        engine::applyMoveKeyNames(*input);
        break;
    case Kind::Background:
        input->sendToBackground();
        break;
    case Kind::Foreground:
        input->bringToForeground();
        break;
    case Kind::Accel:
        input->setAcceleration({e.x, e.y, e.z});
        break;
    // Both returned before the switch.
    case Kind::Setting:
    case Kind::Place:
        break;
    }
}

// Rounds to five decimals, since a float widened to double shows its error: 0.1f would print as
// 0.10000000149011612 and now prints as 0.1.
json vec(const engine::Vec3& v) {
    auto r = [](float f) { return std::round(static_cast<double>(f) * 1e5) / 1e5; };
    return json::array({r(v.x), r(v.y), r(v.z)});
}

// Works on its own copy and goes down through arrays and objects. Integers, strings and booleans
// come back unchanged.
json roundNumbers(json v) {
    if (v.is_number_float()) {
        return std::round(v.get<double>() * 1e5) / 1e5;
    }
    if (v.is_array() || v.is_object()) {
        for (auto& e : v) {
            e = roundNumbers(e);
        }
    }
    return v;
}

} // namespace

namespace {

// "OBJECT_PATH/Component.field", split.
struct FieldWatch {
    std::string path, component, field;
};

// Splits at the last slash and then at the first dot after it, so dots in the path do no harm:
// "House/Door.01/Lock.open" gives path "House/Door.01", component "Lock" and field "open". Without
// a slash, or a dot after it, there is no result.
std::optional<FieldWatch> splitFieldWatch(const std::string& expr) {
    const auto slash = expr.rfind('/');
    const std::string rest = expr.substr(slash == std::string::npos ? 0 : slash + 1);
    const auto dot = rest.find('.');
    if (slash == std::string::npos || dot == std::string::npos) {
        return std::nullopt;
    }
    return FieldWatch{expr.substr(0, slash), rest.substr(0, dot), rest.substr(dot + 1)};
}

// These lists are what checkWatch accepts and must match the fields watchValue handles, or a watch
// passes the check and then reads null.
constexpr const char* kObjectFields[] = {"active", "activeSelf", "name", "tag"};
constexpr const char* kTransformFields[] = {"position", "localPosition", "eulerAngles"};

template <size_t N> bool oneOf(const std::string& s, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* n) { return s == n; });
}

} // namespace

// Reads one watch expression from the world as it is now. An object, component or field that is
// not there gives null instead of an error, so a watch may wait for a later scene. The prefixed
// forms are tested before the path form.
json watchValue(engine::World& world, const std::string& expr) {
    if (expr == kQuitWatch) {
        const auto* platform = world.findService<game::Platform>();
        return platform && platform->quitRequested();
    }
    if (expr.rfind("setting:", 0) == 0) {
        return world.service<engine::Settings>().getInt(expr.substr(8));
    }
    if (expr.rfind("axis:", 0) == 0) {
        Input* in = world.findService<Input>();
        return in ? json(in->axis(expr.substr(5))) : json();
    }
    if (expr.rfind("exists:", 0) == 0) {
        // Answers false, not null, for a missing object, so it can be compared with true or false
        // throughout.
        return world.findByPath(expr.substr(7)) != nullptr;
    }
    const auto watch = splitFieldWatch(expr);
    engine::GameObject* o = watch ? world.findByPath(watch->path) : nullptr;
    if (!o) {
        return nullptr;
    }
    const std::string& field = watch->field;
    if (watch->component == "GameObject") {
        if (field == "active") {
            return o->activeInHierarchy();
        }
        if (field == "activeSelf") {
            return o->activeSelf();
        }
        if (field == "name") {
            return o->name();
        }
        if (field == "tag") {
            return o->tag();
        }
        return nullptr;
    }
    if (watch->component == "Transform") {
        const auto& t = o->transform();
        if (field == "position") {
            return vec(t.position());
        }
        if (field == "localPosition") {
            return vec(t.localPosition());
        }
        if (field == "eulerAngles") {
            return vec(t.eulerAngles());
        }
        return nullptr;
    }
    engine::Component* c = o->getComponent(watch->component);
    if (!c) {
        return nullptr;
    }
    // A field of the component's own named "enabled" wins; the component's enabled state is the
    // fallback.
    auto v = engine::readField(*c, field);
    if (!v && field == "enabled") {
        return c->enabled();
    }
    return v ? roundNumbers(*v) : json();
}

// Tells whether an expression makes sense before it is watched: an empty string if so, otherwise
// the complaint. It follows the same forms as watchValue, so a form added there needs a branch
// here.
std::string checkWatch(engine::World& world, const std::string& expr) {
    if (expr == kQuitWatch) {
        return "";
    }
    if (expr.rfind("setting:", 0) == 0 || expr.rfind("exists:", 0) == 0) {
        // Something must follow the colon: "exists:" has 7 characters and its colon at 6, so 7 < 7
        // fails and it names nothing.
        return expr.find(':') + 1 < expr.size() ? "" : "\"" + clipped(expr) + "\" names nothing";
    }
    if (expr.rfind("axis:", 0) == 0) {
        return isKnownAxis(expr.substr(5)) ? ""
                                           : "unknown axis \"" + clipped(expr.substr(5)) + "\"";
    }
    const auto watch = splitFieldWatch(expr);
    if (!watch) {
        return "\"" + clipped(expr) +
               "\" is not OBJECT_PATH/Component.field, setting:KEY, axis:NAME, exists:PATH or "
               "app:quit";
    }
    engine::GameObject* o = world.findByPath(watch->path);
    // A run that goes on to another scene (the splash to the menu to the house) watches its
    // objects there; they read null until that scene has loaded.
    std::optional<OtherScenes> others;
    // The extra worlds are held in `others` until the function returns, because o and the
    // component found on it below point into them.
    if (!o) {
        o = others.emplace(world).find(watch->path);
    }
    if (!o) {
        return "no object at \"" + clipped(watch->path) + "\"";
    }
    const std::string& field = watch->field;
    if (watch->component == "GameObject" || watch->component == "Transform") {
        const bool known = watch->component == "GameObject" ? oneOf(field, kObjectFields)
                                                            : oneOf(field, kTransformFields);
        return known ? ""
                     : clipped(watch->component) + " has no watchable field \"" + clipped(field) +
                           "\"";
    }
    engine::Component* c = o->getComponent(watch->component);
    if (!c) {
        return "\"" + clipped(watch->path) + "\" has no " + clipped(watch->component);
    }
    if (field != "enabled" && !engine::readField(*c, field)) {
        return clipped(watch->component) + " has no field \"" + clipped(field) + "\"";
    }
    return {};
}

// Returns 0 after a finished run, whether by time or by a quit, and 1 if the `after` condition
// does not come true. dt must be above zero, as the frame counts are divided by it.
int runScenario(engine::World& world, const ScenarioOptions& options, std::FILE* out) {
    auto byTime = [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; };
    // Points at the caller's events if they are already sorted, else at a sorted copy. Releases
    // keep pointers into this list, so it must not change during the run.
    const std::vector<ScriptEvent>* script = &options.script;
    std::vector<ScriptEvent> sorted;
    if (!std::is_sorted(script->begin(), script->end(), byTime)) {
        sorted = options.script;
        std::stable_sort(sorted.begin(), sorted.end(), byTime);
        script = &sorted;
    }
    // Releases of held buttons, soonest first; among equal times, the earlier hold first. A hold's
    // release counts from the next frame on, and after the script's own events of that time.
    struct Release {
        double time;
        size_t order;
        const ScriptEvent* hold;
        // With std::greater this turns the standard heap, which puts the largest first, into one
        // with the soonest release at the front.
        bool operator>(const Release& o) const {
            return time != o.time ? time > o.time : order > o.order;
        }
    };
    // The run's clock starts on the first frame on which `after` reads true (the player is up
    // after the day-1 wake-up, say); the frames before it print nothing and take no input.
    double startedAt = 0;
    if (!options.after.empty()) {
        const auto most = static_cast<int64_t>(std::llround(kMaxAfterWait / options.dt));
        int64_t waited = 0;
        // The value must be the boolean true; a number 1 does not count. If it holds at the outset
        // no frame is spent, and otherwise at most `most` frames run before giving up.
        while (watchValue(world, options.after) != nlohmann::json(true)) {
            if (waited++ >= most) {
                std::fprintf(stderr, "vexa: --after %s: not true within %g s\n",
                             clipped(options.after).c_str(), kMaxAfterWait);
                return 1;
            }
            world.frame(options.dt);
        }
        startedAt = world.time().time;
    }
    std::vector<Release> releases;
    std::vector<Release> newReleases;
    size_t next = 0;
    size_t holds = 0;
    double clock = 0;
    double nextPrint = options.watchEvery;
    const auto frames = static_cast<int64_t>(std::llround(options.seconds / options.dt));
    for (int64_t frame = 0; frame < frames; ++frame) {
        // The small margin absorbs rounding in the clock, so an event due on a frame boundary does
        // not slip to the next frame.
        const double due = clock + 1e-9;
        for (;;) {
            const bool scriptDue = next < script->size() && (*script)[next].time <= due;
            const bool releaseDue = !releases.empty() && releases.front().time <= due;
            // Merges two sorted sources, the script and the pending releases, and takes the
            // earlier one each time. On equal times the script goes first, so a release due at 2 s
            // follows a script event at 2 s.
            if (scriptDue && (!releaseDue || (*script)[next].time <= releases.front().time)) {
                const ScriptEvent& e = (*script)[next++];
                applyEvent(world, e);
                if (e.kind == Kind::Hold) {
                    // Put aside until this frame's events are done. Even "hold X 0" then has a
                    // whole frame between its down and its up.
                    newReleases.push_back({e.time + e.seconds, holds++, &e});
                }
            } else if (releaseDue) {
                // pop_heap moves the soonest release to the back, where it is read before pop_back
                // removes it.
                std::pop_heap(releases.begin(), releases.end(), std::greater<>());
                if (Input* input = world.findService<Input>()) {
                    input->queueButton({releases.back().hold->name, ButtonCommand::Kind::Up});
                }
                releases.pop_back();
            } else {
                break;
            }
        }
        for (const Release& r : newReleases) {
            releases.push_back(r);
            std::push_heap(releases.begin(), releases.end(), std::greater<>());
        }
        newReleases.clear();

        world.frame(options.dt);
        // Multiplied out from the frame number instead of summed up, so rounding errors do not
        // pile up over a long run.
        clock = static_cast<double>(frame + 1) * options.dt;

        if (options.afterFrame) {
            options.afterFrame(clock);
        }
        // The app quit (the menu's second yes): this frame's line is the last.
        const auto* platform = world.findService<game::Platform>();
        const bool quit = platform && platform->quitRequested();
        const bool last = frame + 1 == frames || quit;
        // An interval of zero or less prints after each frame. The last frame prints whatever the
        // interval, so the final state is in the output.
        if (options.watchEvery <= 0 || clock + 1e-9 >= nextPrint || last) {
            if (options.watchEvery > 0) {
                // Skips the print times that a long frame has passed, so a frame gives one line at
                // most. With dt 0.5 and an interval of 0.2, the frame ending at 0.5 moves
                // nextPrint from 0.2 to 0.6.
                while (nextPrint <= clock + 1e-9) {
                    nextPrint += options.watchEvery;
                }
            }
            // The ordered type keeps the keys as inserted: t, scene, then the watches in the
            // caller's order. A watch given twice shows up once, since the key is the same.
            nlohmann::ordered_json line;
            // Taken from the world's time since the start of the run, not from `clock`, which
            // counts frames and decides when events are due.
            line["t"] = std::round((world.time().time - startedAt) * 1e6) / 1e6;
            line["scene"] = world.sceneName();
            for (const auto& w : options.watches) {
                line[w] = watchValue(world, w);
            }
            const std::string text = line.dump();
            std::fprintf(out, "%s\n", text.c_str());
        }
        if (quit) {
            break;
        }
    }
    std::fflush(out);
    return 0;
}

} // namespace vexa
