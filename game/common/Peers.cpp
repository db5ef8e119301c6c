#include "game/common/Peers.h"

#include <string>

#include "engine/core/World.h"

namespace game::peers {

namespace {

// Plain values need no object paths or assets.
class PlainValues : public engine::FieldContext {
public:
    explicit PlainValues(engine::World& w) : world_(w) {}
    engine::GameObject* resolveObject(const std::string& path, std::string& error) override {
        error = "no object references here (\"" + path + "\")";
        return nullptr;
    }
    engine::World& world() override { return world_; }
    engine::Assets& assets() override { return world_.assets(); }

private:
    engine::World& world_;
};

engine::Component& require(const engine::GameObject& object, std::string_view type) {
    if (engine::Component* c = object.getComponent(type)) {
        return *c;
    }
    throw engine::NullReferenceError("no " + std::string(type) + " on \"" + object.path() + "\"");
}

} // namespace

bool known(engine::World& world, std::string_view type) {
    return world.types().find(type) != nullptr;
}

bool set(const engine::GameObject& object, std::string_view type, std::string_view field,
         const engine::Json& value) {
    if (!known(object.world(), type)) {
        return false;
    }
    engine::Component& c = require(object, type);
    const engine::FieldInfo* f = c.type().field(field);
    if (!f) {
        throw engine::NullReferenceError(std::string(type) + " has no field " + std::string(field));
    }
    PlainValues context(object.world());
    if (const std::string error = f->fromJson(c, value, context); !error.empty()) {
        throw engine::NullReferenceError(std::string(type) + "." + std::string(field) + ": " +
                                         error);
    }
    return true;
}

engine::Json get(const engine::GameObject& object, std::string_view type, std::string_view field,
                 const engine::Json& fallback) {
    if (!known(object.world(), type)) {
        return fallback;
    }
    const std::optional<engine::Json> value = engine::readField(require(object, type), field);
    if (!value) {
        throw engine::NullReferenceError(std::string(type) + " has no field " + std::string(field));
    }
    return *value;
}

bool call(const engine::GameObject& object, std::string_view type, std::string_view method) {
    if (!known(object.world(), type)) {
        return false;
    }
    engine::Component& c = require(object, type);
    const auto* m = c.type().method(method);
    if (!m) {
        throw engine::NullReferenceError(std::string(type) + " has no method " +
                                         std::string(method));
    }
    (*m)(c);
    return true;
}

} // namespace game::peers
