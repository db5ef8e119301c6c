/*
 * Reaches components by type and member name while their types may still be unregistered. `set`,
 * `get` and `call` all go through `reach`, which returns the component, or null to make them skip
 * the work. `install` must have added the `Reported` service before the first skipped call,
 * because `reach` records there which type names it has logged.
 */
#include "game/common/Peers.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/core/World.h"
#include "game/common/Require.h"

namespace game::peers {

namespace {

// The pending type names this world has already reported.
struct Reported : engine::Service {
    // `std::less<>` allows look-ups by `string_view` without building a string.
    std::set<std::string, std::less<>> names;
};

// Plain values need no object paths or assets.
class PlainValues : public engine::FieldContext {
public:
    explicit PlainValues(engine::World& w) : world_(w) {}
    // Refuses every path, so a field reader that asks for an object gets null and an error text,
    // which `set` turns into an exception.
    engine::GameObject* resolveObject(const std::string& path, std::string& error) override {
        error = "no object references here (\"" + path + "\")";
        return nullptr;
    }
    engine::World& world() override { return world_; }
    engine::Assets& assets() override { return world_.assets(); }

private:
    engine::World& world_;
};

// The component to reach, or null while its type is not registered (logged once per name).
engine::Component* reach(const engine::Component& owner, std::string_view field,
                         const engine::GameObject& target, std::string_view type,
                         std::string_view member) {
    // Checked before the registry, so a name outside the list throws even if its type is
    // registered.
    if (std::find(kPendingTypes.begin(), kPendingTypes.end(), type) == kPendingTypes.end()) {
        throw std::logic_error(std::string(type) +
                               " is not a pending type: reach it through a typed reference");
    }
    engine::World& world = owner.world();
    if (world.types().find(type) != nullptr) {
        if (engine::Component* c = target.getComponent(type)) {
            return c;
        }
        missingComponent(owner, field, &target, std::string(type));
    }
    // `emplace` reports true only for a new name. Two skipped calls to "placePlanka" through
    // different fields log one line, naming the first caller.
    if (world.service<Reported>().names.emplace(type).second) {
        world.log().info(std::string(type) + " is not built yet: " + owner.typeName() + "." +
                         std::string(field) + " skips " + std::string(member) + " on \"" +
                         target.path() + "\"");
    }
    return nullptr;
}

// `[[noreturn]]` tells the compiler that the callers' null checks end here, so they can use the
// pointer or optional afterwards.
[[noreturn]] void lacks(std::string_view type, const char* what, std::string_view name) {
    throw engine::NullReferenceError(std::string(type) + " has no " + what + " " +
                                     std::string(name));
}

} // namespace

void install(engine::World& world) {
    // A repeated call keeps the existing record, and with it the names already logged.
    if (!world.findService<Reported>()) {
        world.addService<Reported>();
    }
}

bool set(const engine::Component& owner, std::string_view field, const engine::GameObject& target,
         std::string_view type, std::string_view member, const engine::Json& value) {
    engine::Component* c = reach(owner, field, target, type, member);
    if (!c) {
        return false;
    }
    const engine::FieldInfo* f = c->type().field(member);
    if (!f) {
        lacks(type, "field", member);
    }
    PlainValues context(owner.world());
    // `fromJson` reports failure as text; an empty string means the value was written.
    if (const std::string error = f->fromJson(*c, value, context); !error.empty()) {
        throw engine::NullReferenceError(std::string(type) + "." + std::string(member) + ": " +
                                         error);
    }
    return true;
}

engine::Json get(const engine::Component& owner, std::string_view field,
                 const engine::GameObject& target, std::string_view type, std::string_view member,
                 const engine::Json& fallback) {
    const engine::Component* c = reach(owner, field, target, type, member);
    if (!c) {
        return fallback;
    }
    // An empty optional means the member is unknown, which throws; `fallback` serves only the
    // unregistered type.
    const std::optional<engine::Json> value = engine::readField(*c, member);
    if (!value) {
        lacks(type, "field", member);
    }
    return *value;
}

bool call(const engine::Component& owner, std::string_view field, const engine::GameObject& target,
          std::string_view type, std::string_view method) {
    engine::Component* c = reach(owner, field, target, type, method);
    if (!c) {
        return false;
    }
    // The look-up yields a pointer to a callable that takes the component, or null for an unknown
    // name.
    const auto* m = c->type().method(method);
    if (!m) {
        lacks(type, "method", method);
    }
    (*m)(*c);
    return true;
}

} // namespace game::peers
