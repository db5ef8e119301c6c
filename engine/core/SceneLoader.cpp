/*
 * Builds a scene's objects from JSON files in passes, collecting problems as lines of text rather
 * than stopping at the first. stageFile runs one Builder: file() reads the scene and its includes
 * and creates objects and components, amend() extends objects already made, fields() sets
 * component fields and active flags, and summarise() condenses follow-on errors. Fields wait until
 * the objects exist because a reference may point at one from another file. Later passes keep raw
 * pointers into the parsed documents, so the Builder owns these for the whole run. Created objects
 * land in staged even when errors are returned.
 */
#include "engine/core/SceneLoader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/World.h"

namespace engine {

using Json = nlohmann::json;

namespace {

// Deeper data than any scene needs; it also bounds every recursion over a parsed value.
constexpr int kMaxJsonDepth = 128;

// Thrown from the parse callback to stop the parser; a type of its own, so the catch can tell it
// from the library's errors.
struct TooDeep {};

// A message quotes at most this much of what the file held.
std::string shortened(std::string s, size_t max = 160) {
    // The three dots count toward the limit: 200 characters become 157 plus "...", 160 in all. max
    // must be at least 3, since max - 3 is unsigned.
    if (s.size() > max) {
        s = s.substr(0, max - 3) + "...";
    }
    return s;
}

} // namespace

// On failure out keeps its old value and error holds a message that starts with the file name; a
// syntax error adds line and column.
bool parseJsonFile(const std::filesystem::path& file, Json& out, std::string& error) {
    std::error_code ec;
    // Tested first because on Linux opening a directory can succeed, and the trouble would then
    // show up later as bad JSON. Passing ec keeps this call from throwing.
    if (std::filesystem::is_directory(file, ec)) {
        error = file.string() + ": is a directory";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot read the file";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Kept as a string because the error handler below walks it again to find the position.
    const std::string text = buffer.str();
    const auto depthLimit = [](int depth, Json::parse_event_t event, Json&) {
        // The root starts at depth 0, so 128 nested levels pass and the 129th throws. Returning
        // false would merely drop that value and let parsing go on.
        if (depth >= kMaxJsonDepth && (event == Json::parse_event_t::object_start ||
                                       event == Json::parse_event_t::array_start)) {
            throw TooDeep{};
        }
        return true;
    };
    try {
        out = Json::parse(text, depthLimit);
        return true;
    } catch (const TooDeep&) {
        error = file.string() + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    } catch (const Json::parse_error& e) {
        size_t line = 1, col = 1;
        for (size_t i = 0; i < text.size() && i + 1 < e.byte; ++i) {
            if (text[i] == '\n') {
                ++line;
                col = 1;
            } else {
                ++col;
            }
        }
        std::string what = e.what();
        // Cuts the library's bracketed exception id from the front of the message.
        if (auto p = what.find("parse error"); p != std::string::npos) {
            what = what.substr(p);
        }
        error = file.string() + ":" + std::to_string(line) + ":" + std::to_string(col) +
                ": bad JSON: " + shortened(what);
        return false;
    } catch (const Json::exception& e) {
        // A number too big for a double, for one.
        error = file.string() + ": bad JSON: " + shortened(e.what());
        return false;
    }
}

std::filesystem::path SceneLoader::sceneFile(const World& world, const std::string& sceneName) {
    // "level1" gives scenes/level1.json under the asset root.
    return world.assets().root() / "scenes" / (sceneName + ".json");
}

// The builder sets the two flags that only a scene load may set directly.
struct SceneBuildAccess {
    static void markTemplate(GameObject& o) { o.template_ = true; }
    static void setActiveSelf(GameObject& o, bool active) { o.activeSelf_ = active; }
};

namespace {

// A component that exists but whose fields are not set yet. data points into a document held by
// Builder::docs_. One component may have several entries, from its creation and from amendments;
// fields() applies them in order, so the later value wins.
struct PendingComponent {
    Component* component;
    const Json* data;
    std::string file;
    std::string path;
};

// Resolves references for one load: staged objects come first, then what the world already holds.
// It keeps a reference to the staged list, not a copy, so objects that one amendment adds can be
// found by the next.
class LoadContext final : public FieldContext {
public:
    LoadContext(World& world, const std::vector<GameObject*>& staged)
        : world_(world), staged_(staged) {}

    GameObject* resolveObject(const std::string& path, std::string& error) override {
        // Everything after the @ is taken as one root template's name; no slash is split here, so
        // this form cannot reach a template's children.
        if (!path.empty() && path.front() == '@') {
            const std::string name = path.substr(1);
            for (GameObject* o : staged_) {
                if (o->isTemplate() && !o->parent() && o->name() == name) {
                    return o;
                }
            }
            if (GameObject* t = world_.findTemplate(name)) {
                return t;
            }
            // Not added to missed_, so an unknown template keeps its own error line even after a
            // broken include.
            error = "no template named \"" + name + "\"";
            return nullptr;
        }
        // "Hall/Door/Knob" splits into the head "Hall" and the rest "Door/Knob", which is looked
        // up from that root's transform. Without a slash, head is the whole path.
        const auto slash = path.find('/');
        const std::string head = path.substr(0, slash);
        for (GameObject* o : staged_) {
            if (!o->isTemplate() && !o->parent() && o->name() == head) {
                if (slash == std::string::npos) {
                    return o;
                }
                // A miss does not end the search: it goes on to another root of the same name,
                // then to templates, then to the world.
                if (Transform* t = o->transform().find(path.substr(slash + 1))) {
                    return &t->gameObject();
                }
            }
        }
        // Templates may point inside themselves by their own path.
        for (GameObject* o : staged_) {
            if (o->isTemplate() && !o->parent() && o->name() == head) {
                if (slash == std::string::npos) {
                    return o;
                }
                if (Transform* t = o->transform().find(path.substr(slash + 1))) {
                    return &t->gameObject();
                }
            }
        }
        // Asked last, so a staged object hides a kept one with the same path.
        if (GameObject* kept = world_.findByPath(path)) {
            return kept;
        }
        error = "no object at \"" + shortened(path, 80) + "\"";
        // The full path is noted for report(), while the message quotes at most 80 characters of
        // it.
        missed_.push_back(path);
        return nullptr;
    }
    // Paths that named no object since the last call, so a caller can tell a missing object from
    // any other field error.
    std::vector<std::string> takeMissed() { return std::move(missed_); }
    World& world() override { return world_; }
    Assets& assets() override { return world_.assets(); }

private:
    World& world_;
    const std::vector<GameObject*>& staged_;
    std::vector<std::string> missed_;
};

// Far deeper than any hierarchy the game builds; it bounds the builder's recursion.
constexpr int kMaxObjectDepth = 64;

// A key outside these lists is reported as an error, which brings misspellings to light. A new key
// that the Builder reads must be listed here too, or using it fails the load.
const std::set<std::string, std::less<>> kObjectKeys = {
    "name",     "tag",      "layer", "active",     "static",
    "position", "rotation", "scale", "components", "children"};
const std::set<std::string, std::less<>> kFileKeys = {"include", "templates", "objects", "amend"};
const std::set<std::string, std::less<>> kAmendKeys = {"path", "components", "children"};

class Builder {
public:
    Builder(World& world, std::vector<GameObject*>& staged, std::vector<std::string>& errors)
        : world_(world), staged_(staged), errors_(errors) {}

    // Returns false when the file itself could not be read as a scene file.
    bool file(const std::filesystem::path& path) {
        std::error_code ec;
        // Gives a file one key however its path is spelled, so "a/../b.json" and "b.json" match in
        // the cycle check.
        const std::string key = std::filesystem::weakly_canonical(path, ec).string();
        if (ec) {
            errors_.push_back(shortened(path.string()) + ": " + ec.message());
            return false;
        }
        // stack_ holds the files whose includes are being read now, not all files read so far. Two
        // files may thus include the same third one without a cycle error, but its objects are
        // then built twice and object() reports its root names as duplicates.
        if (stack_.count(key)) {
            errors_.push_back(path.string() + ": include cycle");
            return false;
        }
        // On the heap so that the Json stays at one address when docs_ grows; j, pending_ and
        // amends_ refer into it.
        auto doc = std::make_unique<Json>();
        std::string error;
        if (!parseJsonFile(path, *doc, error)) {
            errors_.push_back(error);
            return false;
        }
        const Json& j = *doc;
        docs_.push_back(std::move(doc));
        const std::string name = path.string();
        if (!j.is_object()) {
            errors_.push_back(name + ": a scene file is a JSON object");
            return false;
        }
        for (const auto& [k, v] : j.items()) {
            if (!kFileKeys.count(k)) {
                errors_.push_back(name + ": unknown key \"" + k + "\"");
            }
        }
        stack_.insert(key);
        if (auto it = j.find("include"); it != j.end()) {
            if (!it->is_array()) {
                errors_.push_back(name + ": \"include\" is a list of file names");
            } else {
                for (const auto& inc : *it) {
                    if (!inc.is_string()) {
                        errors_.push_back(name + ": include entries are file names");
                        continue;
                    }
                    // The name is relative to the including file's folder. False means the file
                    // could not be read as a scene file; mistakes in the objects of a readable one
                    // do not set brokenInclude_.
                    if (!file(path.parent_path() / inc.get<std::string>())) {
                        brokenInclude_ = true;
                    }
                }
            }
        }
        stack_.erase(key);
        if (auto it = j.find("amend"); it != j.end()) {
            if (!it->is_array()) {
                errors_.push_back(
                    name + ": \"amend\" is a list of {\"path\": ..., \"components\": [...]}");
            } else {
                for (const auto& a : *it) {
                    // Queued, not run, since the target may come from a file not read yet.
                    // Includes were read above, so their amendments come first and the including
                    // file's values win.
                    amends_.emplace_back(&a, name);
                }
            }
        }
        for (const char* section : {"templates", "objects"}) {
            auto it = j.find(section);
            if (it == j.end()) {
                continue;
            }
            if (!it->is_array()) {
                errors_.push_back(name + ": \"" + section + "\" is a list of objects");
                continue;
            }
            for (const auto& o : *it) {
                object(o, name, nullptr, "", std::string(section) == "templates", 1);
            }
        }
        return true;
    }

    void object(const Json& j, const std::string& file, GameObject* parent,
                const std::string& parentPath, bool isTemplate, int depth) {
        if (!j.is_object()) {
            errors_.push_back(file + ": " + (parentPath.empty() ? "<root>" : parentPath) +
                              ": an object is a JSON object, got " + detail::describe(j));
            return;
        }
        // The fallback also serves after the error for a name that is not a string. Two unnamed
        // roots of one kind both become "GameObject" and so clash in the duplicate check below.
        std::string name = "GameObject";
        if (auto it = j.find("name"); it != j.end()) {
            if (it->is_string()) {
                name = it->get<std::string>();
            } else {
                errors_.push_back(file + ": " + parentPath + ": \"name\" must be a string");
            }
        }
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        auto fail = [&](const std::string& msg) {
            errors_.push_back(file + ": " + path + ": " + msg);
        };
        // Roots have depth 1, so 64 levels are built and the 65th is refused with its children,
        // before an object is created for it.
        if (depth > kMaxObjectDepth) {
            fail("children nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return;
        }
        // A reference path could not reach an object whose name holds its separator.
        if (name.find('/') != std::string::npos) {
            fail("an object name cannot contain \"/\"");
        }
        if (!parent) {
            // Two maps, so a template and an object may share a root name. emplace leaves the
            // first entry in place, so the message names the file that used the name first. Names
            // below a root are not checked for duplicates.
            auto& seen = isTemplate ? templateRoots_ : objectRoots_;
            if (auto [it, added] = seen.emplace(name, file); !added) {
                fail(std::string("another root ") + (isTemplate ? "template" : "object") +
                     " has this name (in " + it->second +
                     "), so a reference path to it is ambiguous");
            }
        }
        for (const auto& [k, v] : j.items()) {
            if (!kObjectKeys.count(k)) {
                fail("unknown key \"" + k + "\"");
            }
        }
        GameObject& o = world_.createObject(name, parent);
        // Listed at once, before the remaining keys are read, so the caller still gets the object
        // if one of them is bad.
        staged_.push_back(&o);
        if (isTemplate) {
            markTemplate(o);
        }
        if (auto it = j.find("tag"); it != j.end()) {
            it->is_string() ? o.setTag(it->get<std::string>()) : fail("\"tag\" must be a string");
        }
        if (auto it = j.find("layer"); it != j.end()) {
            if (int layer = 0; detail::readInt(*it, 0, 31, layer)) {
                o.setLayer(layer);
            } else {
                fail("\"layer\" must be an integer from 0 to 31");
            }
        }
        if (auto it = j.find("active"); it != j.end()) {
            // Just recorded here; fields() applies it after the component fields are set.
            it->is_boolean() ? void(activeFlags_.emplace_back(&o, it->get<bool>()))
                             : fail("\"active\" must be true or false");
        }
        if (auto it = j.find("static"); it != j.end()) {
            it->is_boolean() ? o.setStatic(it->get<bool>())
                             : fail("\"static\" must be true or false");
        }
        // Scratch space shared by the three keys below, used only after readFloats has succeeded.
        float f[4];
        if (auto it = j.find("position"); it != j.end()) {
            detail::readFloats(*it, f, 3) ? o.transform().setLocalPosition({f[0], f[1], f[2]})
                                          : fail("\"position\" must be [x, y, z]");
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            if (detail::readFloats(*it, f, 3)) {
                o.transform().setLocalEulerAngles({f[0], f[1], f[2]});
            } else if (detail::readFloats(*it, f, 4)) {
                // The data order is x, y, z, w, while the constructor wants w first.
                o.transform().setLocalRotation(Quat(f[3], f[0], f[1], f[2]));
            } else {
                fail("\"rotation\" must be Euler degrees [x, y, z] or a quaternion [x, y, z, w]");
            }
        }
        if (auto it = j.find("scale"); it != j.end()) {
            detail::readFloats(*it, f, 3) ? o.transform().setLocalScale({f[0], f[1], f[2]})
                                          : fail("\"scale\" must be [x, y, z]");
        }
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) {
                fail("\"components\" must be a list");
            } else {
                for (const auto& c : *it) {
                    component(o, c, file, path);
                }
            }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) {
                fail("\"children\" must be a list");
            } else {
                for (const auto& c : *it) {
                    // The template flag is passed down, so a template's whole subtree is marked.
                    object(c, file, &o, path, isTemplate, depth + 1);
                }
            }
        }
    }

    void component(GameObject& o, const Json& j, const std::string& file, const std::string& path) {
        // The order of the tests matters: operator[] on a const Json with an absent key is
        // undefined, so contains() must come first.
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            errors_.push_back(file + ": " + path + ": a component needs a \"type\" string");
            return;
        }
        const std::string type = j["type"].get<std::string>();
        const TypeInfo* info = world_.types().find(type);
        if (!info) {
            errors_.push_back(file + ": " + path + ": unknown component type \"" + type + "\"");
            return;
        }
        // Added without its values; the pending_ entry lets fields() fill them in once the objects
        // they may refer to exist.
        Component& c = o.addComponent(*info);
        pending_.push_back({&c, &j, file, path});
    }

    // Amendments add components and children to an object another file made, or set fields of a
    // component it already has; they run once every file's objects exist.
    void amend() {
        LoadContext ctx(world_, staged_);
        for (const auto& [a, file] : amends_) {
            if (!a->is_object() || !a->contains("path") || !(*a)["path"].is_string()) {
                errors_.push_back(file + ": an amendment needs a \"path\" string");
                continue;
            }
            const std::string path = (*a)["path"].get<std::string>();
            for (const auto& [k, v] : a->items()) {
                if (!kAmendKeys.count(k)) {
                    errors_.push_back(file + ": amend \"" + path + "\": unknown key \"" + k + "\"");
                }
            }
            std::string error;
            // The lookup also covers objects already in the world, so an amendment is not limited
            // to what this load created.
            GameObject* o = ctx.resolveObject(path, error);
            if (!o) {
                // Goes through report() because a target lost with a broken include is a follow-on
                // error.
                report(file + ": amend \"" + shortened(path, 80) + "\": " + error, ctx);
                continue;
            }
            if (auto it = a->find("components"); it != a->end() && it->is_array()) {
                std::set<const TypeInfo*> listed;
                for (const auto& c : *it) {
                    // Null for a malformed entry or an unknown type; component() below then writes
                    // the error.
                    const TypeInfo* info =
                        c.is_object() && c.contains("type") && c["type"].is_string()
                            ? world_.types().find(c["type"].get<std::string>())
                            : nullptr;
                    // An entry amends the object's component of its type, so a second entry of
                    // one type would quietly set the same component again rather than add one.
                    if (info && !listed.insert(info).second) {
                        errors_.push_back(
                            file + ": amend \"" + shortened(path, 80) + "\": two " + info->name +
                            " entries; an amendment sets the fields of the object's " + info->name +
                            ", so list them in one entry");
                        continue;
                    }
                    // An existing component gets this entry queued after its original one, so the
                    // amended values override; otherwise a new component is added.
                    Component* existing = info ? o->getComponent(info->name) : nullptr;
                    if (existing) {
                        pending_.push_back({existing, &c, file, path});
                    } else {
                        component(*o, c, file, path);
                    }
                }
            }
            if (auto it = a->find("children"); it != a->end() && it->is_array()) {
                // Counts o and its ancestors to find the depth of a new child: for a root the loop
                // runs once and gives 2, as object() would. This keeps the nesting limit in force
                // across amendments.
                int depth = 1;
                for (const GameObject* p = o; p; p = p->parent()) {
                    ++depth;
                }
                for (const auto& c : *it) {
                    object(c, file, o, path, o->isTemplate(), depth);
                }
            }
        }
    }

    void fields() {
        LoadContext ctx(world_, staged_);
        for (const auto& p : pending_) {
            const std::string& type = p.component->typeName();
            for (const auto& [key, value] : p.data->items()) {
                if (key == "type") {
                    continue;
                }
                const std::string where = p.file + ": " + p.path + ": " + type + "." + key + ": ";
                // Goes to setEnabled and is tested ahead of the field lookup, so a field
                // registered under this name could not be reached from scene data.
                if (key == "enabled") {
                    if (value.is_boolean()) {
                        p.component->setEnabled(value.get<bool>());
                    } else {
                        errors_.push_back(where + "expected true or false, got " +
                                          detail::describe(value));
                    }
                    continue;
                }
                const FieldInfo* field = p.component->type().field(key);
                if (!field) {
                    errors_.push_back(where + "unknown field");
                    continue;
                }
                // Drops earlier misses, so report() sees those of this field alone.
                ctx.takeMissed();
                // An error gives up on this field alone; the rest are still tried, so one load can
                // list several mistakes.
                if (std::string err = field->fromJson(*p.component, value, ctx); !err.empty()) {
                    report(where + err, ctx);
                }
            }
        }
        // Runs after the last component field is set, and writes the flag directly through
        // SceneBuildAccess.
        for (auto& [o, active] : activeFlags_) {
            SceneBuildAccess::setActiveSelf(*o, active);
        }
    }

    // Once an include failed, every reference into its objects fails too; those follow-on errors
    // make one line after the include's own error instead of burying it.
    void summarise(const std::filesystem::path& scene) {
        // report() fills missing_ only when an include is broken, so otherwise there is nothing to
        // add.
        if (missing_.empty()) {
            return;
        }
        std::vector<std::string> names;
        // Keeps names in first-seen order without repeats, while the count below includes repeats:
        // misses of Hall, Hall and Door read as 3 references with two names listed.
        for (const auto& m : missing_) {
            if (std::find(names.begin(), names.end(), m) == names.end()) {
                names.push_back(m);
            }
        }
        std::string list;
        // Lists at most three names; when there are more, the list ends in ", ...".
        for (size_t i = 0; i < names.size() && i < 3; ++i) {
            list += (i ? ", \"" : "\"") + shortened(names[i], 80) + "\"";
        }
        errors_.push_back(scene.string() + ": " + std::to_string(missing_.size()) +
                          " more references name objects that are not there, most likely " +
                          "because of the broken include (" + list +
                          (names.size() > 3 ? ", ...)" : ")"));
    }

private:
    static void markTemplate(GameObject& o) { SceneBuildAccess::markTemplate(o); }

    // Files an error as its own line or, when an include is broken and a path was missed, as a
    // name for summarise() to count; the line itself is then dropped. A list reader stops at its
    // first bad entry, so front() is the path it failed on. brokenInclude_ is settled by now,
    // since file() has finished before the first call.
    void report(std::string error, LoadContext& ctx) {
        std::vector<std::string> missed = ctx.takeMissed();
        if (brokenInclude_ && !missed.empty()) {
            missing_.push_back(std::move(missed.front()));
        } else {
            errors_.push_back(std::move(error));
        }
    }

    World& world_;
    std::vector<GameObject*>& staged_;
    std::vector<std::string>& errors_;
    // Must live as long as pending_ and amends_ are in use, as their entries point into these
    // documents.
    std::vector<std::unique_ptr<Json>> docs_;
    std::vector<PendingComponent> pending_;
    std::vector<std::pair<GameObject*, bool>> activeFlags_;
    std::vector<std::pair<const Json*, std::string>> amends_;
    std::set<std::string> stack_;
    std::map<std::string, std::string> objectRoots_; // root name -> its file
    std::map<std::string, std::string> templateRoots_;
    bool brokenInclude_ = false;
    std::vector<std::string> missing_; // object paths not found after a broken include
};

} // namespace

std::vector<std::string> SceneLoader::stage(const std::string& sceneName,
                                            std::vector<GameObject*>& staged) {
    const auto file = sceneFile(world_, sceneName);
    std::error_code ec;
    // Catches a mistyped scene name before the parser is tried, and leaves staged untouched. The
    // brackets show the system's error if there was one, else the path that was looked for.
    if (!std::filesystem::exists(file, ec)) {
        return {"no scene named \"" + shortened(sceneName, 80) + "\" (" +
                (ec ? ec.message() : shortened(file.string())) + ")"};
    }
    return stageFile(file, staged);
}

std::vector<std::string> SceneLoader::stageFile(const std::filesystem::path& file,
                                                std::vector<GameObject*>& staged) {
    std::vector<std::string> errors;
    // Raised for the whole run and lowered after the catch, so a Json exception that cuts the
    // build short does not leave it raised.
    ++world_.staging_;
    try {
        Builder b(world_, staged, errors);
        // The order matters: amend() needs the objects of all files, fields() needs the components
        // amend() adds, and summarise() needs the misses of both. The result is ignored because
        // file() has already pushed its errors.
        b.file(file);
        b.amend();
        b.fields();
        b.summarise(file);
    } catch (const Json::exception& e) {
        // The builder checks each value's kind before reading it; this keeps a missed check a
        // load error rather than an abort.
        errors.push_back(file.string() + ": " + shortened(e.what()));
    }
    --world_.staging_;
    // Empty means success. Otherwise staged still holds what was built, and the caller has to deal
    // with it.
    return errors;
}

} // namespace engine
