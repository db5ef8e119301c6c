#include "app/Scenario.h"

#include <cmath>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/settings/Settings.h"

namespace vexa {

using engine::ButtonCommand;
using engine::Input;
using nlohmann::json;

namespace {

bool toDouble(const std::string& s, double& out) {
    try {
        size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

bool toInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

struct CommandShape {
    const char* name;
    size_t minArgs;
    size_t maxArgs;
};

// Commands and how many words follow them; a path may contain spaces, so path commands take
// the rest of the line.
constexpr CommandShape kCommands[] = {
    {"axis", 2, 2},    {"touch", 4, 4},      {"press", 1, 99},     {"hold", 2, 99},
    {"down", 1, 99},   {"up", 1, 99},        {"back", 0, 0},       {"key", 2, 2},
    {"setting", 2, 2}, {"background", 0, 0}, {"foreground", 0, 0}, {"accel", 3, 3},
};

std::string joinFrom(const std::vector<std::string>& w, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) {
        out += (i > from ? " " : "") + w[i];
    }
    return out;
}

} // namespace

std::optional<std::vector<ScriptEvent>> parseScript(const std::string& text,
                                                    const std::string& name, std::string& error) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) {
            w.push_back(s);
        }
        if (w.empty() || w[0][0] == '#') {
            continue;
        }
        auto fail = [&](const std::string& msg) {
            error = name + ":" + std::to_string(number) + ": " + msg;
            return std::nullopt;
        };
        ScriptEvent e;
        e.line = number;
        if (!toDouble(w[0], e.time) || e.time < 0) {
            return fail("a line starts with a time in seconds, got \"" + w[0] + "\"");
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
            return fail("unknown command \"" + w[1] + "\"");
        }
        const size_t args = w.size() - 2;
        if (args < shape->minArgs || args > shape->maxArgs) {
            return fail("\"" + w[1] + "\" takes " + std::to_string(shape->minArgs) +
                        (shape->maxArgs > shape->minArgs ? " or more" : "") + " arguments");
        }
        e.words.assign(w.begin() + 1, w.end());
        const std::string& cmd = e.words[0];
        double d;
        int n;
        if (cmd == "axis" && !toDouble(e.words[2], d)) {
            return fail("axis value must be a number");
        }
        if (cmd == "touch") {
            if (!toInt(e.words[1], n) ||
                (e.words[2] != "down" && e.words[2] != "move" && e.words[2] != "up") ||
                !toDouble(e.words[3], d) || !toDouble(e.words[4], d)) {
                return fail("touch FINGER down|move|up X Y");
            }
        }
        if (cmd == "hold") {
            if (!toDouble(e.words.back(), d) || d < 0) {
                return fail("hold PATH SECONDS");
            }
        }
        if (cmd == "key" && e.words[2] != "down" && e.words[2] != "up") {
            return fail("key NAME down|up");
        }
        if (cmd == "setting" && !toInt(e.words[2], n)) {
            return fail("setting KEY INTEGER");
        }
        if (cmd == "accel") {
            for (size_t i = 1; i <= 3; ++i) {
                if (!toDouble(e.words[i], d)) {
                    return fail("accel X Y Z");
                }
            }
        }
        events.push_back(std::move(e));
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return events;
}

std::string applyEvent(engine::World& world, const ScriptEvent& e,
                       std::vector<ScriptEvent>& followUps) {
    Input* input = world.findService<Input>();
    const auto& w = e.words;
    const std::string& cmd = w[0];
    if (cmd == "setting") {
        world.service<engine::Settings>().setInt(w[1], std::stoi(w[2]));
        return {};
    }
    if (!input) {
        return "no input service";
    }
    if (cmd == "axis") {
        input->setAxis(w[1], "script", std::stof(w[2]));
    } else if (cmd == "touch") {
        const int finger = std::stoi(w[1]);
        const engine::Vec2 p{std::stof(w[3]), std::stof(w[4])};
        if (w[2] == "down") {
            input->touchDown(finger, p);
        } else if (w[2] == "move") {
            input->touchMove(finger, p);
        } else {
            input->touchUp(finger, p);
        }
    } else if (cmd == "press") {
        input->queueButton({joinFrom(w, 1, w.size()), ButtonCommand::Kind::Click});
    } else if (cmd == "down") {
        input->queueButton({joinFrom(w, 1, w.size()), ButtonCommand::Kind::Down});
    } else if (cmd == "up") {
        input->queueButton({joinFrom(w, 1, w.size()), ButtonCommand::Kind::Up});
    } else if (cmd == "hold") {
        const std::string path = joinFrom(w, 1, w.size() - 1);
        input->queueButton({path, ButtonCommand::Kind::Down});
        ScriptEvent up;
        up.time = e.time + std::stod(w.back());
        up.words = {"up"};
        std::istringstream words(path);
        for (std::string s; words >> s;) {
            up.words.push_back(s);
        }
        up.line = e.line;
        followUps.push_back(std::move(up));
    } else if (cmd == "back") {
        input->pressBack();
    } else if (cmd == "key") {
        input->setKey(w[1], w[2] == "down");
    } else if (cmd == "background") {
        input->sendToBackground();
    } else if (cmd == "foreground") {
        input->bringToForeground();
    } else if (cmd == "accel") {
        input->setAcceleration({std::stof(w[1]), std::stof(w[2]), std::stof(w[3])});
    }
    return {};
}

namespace {

json vec(const engine::Vec3& v) {
    auto r = [](float f) { return std::round(static_cast<double>(f) * 1e5) / 1e5; };
    return json::array({r(v.x), r(v.y), r(v.z)});
}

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

json watchValue(engine::World& world, const std::string& expr) {
    if (expr.rfind("setting:", 0) == 0) {
        return world.service<engine::Settings>().getInt(expr.substr(8));
    }
    if (expr.rfind("axis:", 0) == 0) {
        Input* in = world.findService<Input>();
        return in ? json(in->axis(expr.substr(5))) : json();
    }
    if (expr.rfind("exists:", 0) == 0) {
        return world.findByPath(expr.substr(7)) != nullptr;
    }
    const auto slash = expr.rfind('/');
    if (slash == std::string::npos) {
        return nullptr;
    }
    const std::string path = expr.substr(0, slash);
    const std::string rest = expr.substr(slash + 1);
    const auto dot = rest.find('.');
    if (dot == std::string::npos) {
        return nullptr;
    }
    const std::string component = rest.substr(0, dot);
    const std::string field = rest.substr(dot + 1);
    engine::GameObject* o = world.findByPath(path);
    if (!o) {
        return nullptr;
    }
    if (component == "GameObject") {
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
    if (component == "Transform") {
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
    engine::Component* c = o->getComponent(component);
    if (!c) {
        return nullptr;
    }
    auto v = engine::readField(*c, field);
    if (!v && field == "enabled") {
        return c->enabled();
    }
    return v ? roundNumbers(*v) : json();
}

int runScenario(engine::World& world, const ScenarioOptions& options, std::FILE* out) {
    auto byTime = [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; };
    std::vector<ScriptEvent> pending = options.script;
    std::stable_sort(pending.begin(), pending.end(), byTime);
    double clock = 0;
    double nextPrint = options.watchEvery;
    const auto frames = static_cast<int64_t>(std::llround(options.seconds / options.dt));
    for (int64_t frame = 0; frame < frames; ++frame) {
        // Events due by the start of this frame; `pending` is kept in time order.
        std::vector<ScriptEvent> followUps;
        size_t used = 0;
        while (used < pending.size() && pending[used].time <= clock + 1e-9) {
            if (auto err = applyEvent(world, pending[used], followUps); !err.empty()) {
                world.log().error("script line " + std::to_string(pending[used].line) + ": " + err);
            }
            ++used;
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(used));
        if (!followUps.empty()) {
            pending.insert(pending.end(), followUps.begin(), followUps.end());
            std::stable_sort(pending.begin(), pending.end(), byTime);
        }

        world.frame(options.dt);
        clock = static_cast<double>(frame + 1) * options.dt;

        if (options.afterFrame) {
            options.afterFrame(clock);
        }
        const bool last = frame + 1 == frames;
        if (options.watchEvery <= 0 || clock + 1e-9 >= nextPrint || last) {
            if (options.watchEvery > 0) {
                while (nextPrint <= clock + 1e-9) {
                    nextPrint += options.watchEvery;
                }
            }
            nlohmann::ordered_json line;
            line["t"] = std::round(world.time().time * 1e6) / 1e6;
            line["scene"] = world.sceneName();
            for (const auto& w : options.watches) {
                line[w] = watchValue(world, w);
            }
            const std::string text = line.dump();
            std::fprintf(out, "%s\n", text.c_str());
        }
    }
    std::fflush(out);
    return 0;
}

} // namespace vexa
