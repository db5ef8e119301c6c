/*
 * Moves component data between C++ and JSON, binds method names to calls, and keeps the registry
 * of component types. The readers check a JSON value's type and range and return false on a
 * mismatch, while describe() gives a short text of the value for error messages. A MethodBinding
 * is checked against the target's components when it is read and looked up again at each invoke.
 * The registry owns each TypeInfo and indexes it by C++ type and by name; field and method
 * look-ups then go through that TypeInfo.
 */
#include "engine/core/Reflection.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

namespace detail {

namespace {

// The longest text describe() returns, its three dots included.
constexpr size_t kDescribeLength = 40;

// Writes the value's JSON text until `out` is full; recursion stops with the space, so a deep
// value costs no more than a shallow one.
void describeInto(const Json& j, std::string& out, size_t limit) {
    if (out.size() >= limit) {
        return;
    }
    if (j.is_array() || j.is_object()) {
        out += j.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && out.size() < limit; ++it) {
            if (!first) {
                out += ',';
            }
            first = false;
            if (j.is_object()) {
                // The key is cut before it is dumped, which may split a multi-byte character; the
                // replace handler substitutes it where the default handler would throw.
                out += Json(it.key().substr(0, limit))
                           .dump(-1, ' ', false, Json::error_handler_t::replace) +
                       ':';
            }
            describeInto(*it, out, limit);
        }
        // Added even when the space has run out, so the text can pass the limit; describe() makes
        // the final cut.
        out += j.is_array() ? ']' : '}';
        return;
    }
    if (j.is_string() && j.get_ref<const std::string&>().size() > limit) {
        out += Json(j.get_ref<const std::string&>().substr(0, limit))
                   .dump(-1, ' ', false, Json::error_handler_t::replace);
        return;
    }
    out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

std::string describe(const Json& j) {
    std::string s;
    describeInto(j, s, kDescribeLength);
    if (s.size() > kDescribeLength) {
        // A longer text keeps its first 37 characters, and the dots bring it to 40.
        s = s.substr(0, kDescribeLength - 3) + "...";
    }
    return s;
}

bool readFloat(const Json& j, float& out) {
    if (!j.is_number()) {
        return false;
    }
    const float f = j.get<float>();
    // A number too large for a float, such as 1e39, becomes infinite and is refused here, before
    // out is touched.
    if (!std::isfinite(f)) {
        return false;
    }
    out = f;
    return true;
}

bool readFloats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        // Elements before the failing one have already been written, so callers must not use out
        // after a false result.
        if (!readFloat(j[i], out[i])) {
            return false;
        }
    }
    return true;
}

bool readInt(const Json& j, int64_t lo, int64_t hi, int& out) {
    // Unsigned values are compared as such: converted to int64_t first, 18446744073709551615 would
    // become -1 and could pass a range that allows it. The hi < 0 test comes first because a
    // negative hi would turn into a huge unsigned bound. Both bounds must fit in an int, since the
    // result is cast to one.
    if (j.is_number_unsigned()) {
        const uint64_t u = j.get<uint64_t>();
        if (hi < 0 || u > static_cast<uint64_t>(hi) || static_cast<int64_t>(u) < lo) {
            return false;
        }
        out = static_cast<int>(u);
        return true;
    }
    // Numbers stored as floating point are refused, even whole ones such as 3.0.
    if (!j.is_number_integer()) {
        return false;
    }
    const int64_t v = j.get<int64_t>();
    if (v < lo || v > hi) {
        return false;
    }
    out = static_cast<int>(v);
    return true;
}

Json handleToJson(const HandleBase& h, bool isTransformOrObject) {
    void* p = h.raw();
    if (!p) {
        return nullptr;
    }
    // The flag must match what the slot stores, because a void pointer carries no type to check
    // the cast against.
    if (isTransformOrObject) {
        return static_cast<GameObject*>(p)->path();
    }
    return static_cast<Component*>(p)->gameObject().path();
}

} // namespace detail

void MethodBinding::invoke() const {
    // Dereferencing the handle throws NullReferenceError when the target is gone or was never set.
    GameObject& o = *target;
    Component* c = nullptr;
    const std::function<void(Component&)>* fn = nullptr;
    for (const auto& candidate : o.components()) {
        if (candidate->isDestroyed()) {
            continue;
        }
        // With no component named, the first live component whose type has the method is called.
        if (!component.empty() && candidate->typeName() != component) {
            continue;
        }
        if (const auto* m = candidate->type().method(method)) {
            c = candidate.get();
            fn = m;
            break;
        }
    }
    if (!fn) {
        throw NullReferenceError("no method " + component + "." + method + " on \"" + o.path() +
                                 "\"");
    }
    (*fn)(*c);
}

Json FieldCodec<MethodBinding>::toJson(const MethodBinding& b) {
    return Json{{"target", detail::handleToJson(b.target, true)},
                {"component", b.component},
                {"method", b.method}};
}

// Returns an empty string on success and the error text otherwise; b is assigned only after all
// checks pass, so a failed read leaves the old binding.
std::string FieldCodec<MethodBinding>::fromJson(MethodBinding& b, const Json& j,
                                                FieldContext& ctx) {
    if (!j.is_object() || !j.contains("target") || !j.contains("method") ||
        !j["target"].is_string() || !j["method"].is_string() ||
        (j.contains("component") && !j["component"].is_string())) {
        return "expected {\"target\": path, \"component\": type, \"method\": name}, got " +
               detail::describe(j);
    }
    std::string error;
    GameObject* o = ctx.resolveObject(j["target"].get<std::string>(), error);
    if (!o) {
        return error;
    }
    const std::string component = j.value("component", std::string());
    const std::string method = j["method"].get<std::string>();
    bool found = false;
    for (const auto& c : o->components()) {
        if ((component.empty() || c->typeName() == component) && c->type().method(method)) {
            found = true;
            break;
        }
    }
    if (!found) {
        return "\"" + j["target"].get<std::string>() + "\" has no method " +
               (component.empty() ? std::string() : component + ".") + method;
    }
    b = MethodBinding{o->handle(), component, method};
    return {};
}

const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (const auto& f : fields) {
        if (f.name == n) {
            return &f;
        }
    }
    return nullptr;
}

const std::function<void(Component&)>* TypeInfo::method(std::string_view n) const {
    auto it = methods.find(std::string(n));
    // The pointer leads into the map, so it is valid only while that entry exists.
    return it == methods.end() ? nullptr : &it->second;
}

Json TypeInfo::defaults() const {
    Json out = Json::object();
    // This instance is never attached to an object, so a field's toJson must work without
    // gameObject() or world().
    auto c = create();
    for (const auto& f : fields) {
        out[f.name] = f.toJson(*c);
    }
    return out;
}

TypeRegistry::TypeRegistry() = default;
TypeRegistry::~TypeRegistry() = default;

// Registers a type, or replaces an implicit entry for it. An explicit registration may follow an
// implicit one, but a second explicit one throws, as does an explicit name already held by another
// explicitly registered type.
TypeInfo& TypeRegistry::obtain(std::type_index type, std::string name, bool implicit) {
    const auto known = byType_.find(type);
    if (known != byType_.end() && !implicit_.count(type)) {
        const std::string& was = known->second->name;
        throw std::logic_error("component type " + was + " is registered twice" +
                               (was == name ? "" : " (again as " + name + ")"));
    }
    if (const auto holder = byName_.find(name); !implicit && holder != byName_.end() &&
                                                holder->second->cppType != type &&
                                                !implicit_.count(holder->second->cppType)) {
        throw std::logic_error("component type name " + name + " is taken by another type");
    }
    TypeInfo* info = nullptr;
    if (known != byType_.end()) {
        // Reuses the same TypeInfo, so pointers already held to it stay valid while its name
        // changes.
        info = known->second;
        implicit_.erase(type);
        // The old name is dropped only if it still leads here, since another type may have taken
        // it over.
        if (const auto it = byName_.find(info->name); it != byName_.end() && it->second == info) {
            byName_.erase(it);
        }
    } else {
        auto owned = std::make_unique<TypeInfo>();
        owned->cppType = type;
        info = owned.get();
        // The vector holds owning pointers, so a TypeInfo keeps its address when the vector grows.
        types_.push_back(std::move(owned));
        byType_[type] = info;
    }
    if (implicit) {
        implicit_.insert(type);
    }
    info->name = std::move(name);
    // An explicit type can take a name from an implicit one this way; the implicit type then
    // remains reachable by its C++ type.
    byName_[info->name] = info;
    return *info;
}

const TypeInfo* TypeRegistry::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
    std::vector<const TypeInfo*> out;
    for (const auto& t : types_) {
        out.push_back(t.get());
    }
    return out;
}

std::optional<Json> readField(const Component& c, std::string_view field) {
    const auto dot = field.find('.');
    // Without a dot, substr(0, npos) gives the whole name.
    const FieldInfo* f = c.type().field(field.substr(0, dot));
    if (!f) {
        return std::nullopt;
    }
    Json value = f->toJson(c);
    if (dot == std::string_view::npos) {
        return value;
    }
    const std::string_view sub = field.substr(dot + 1);
    static constexpr std::string_view kAxes = "xyzw";
    if (value.is_array() && sub.size() == 1 && kAxes.find(sub[0]) != std::string_view::npos) {
        const size_t i = kAxes.find(sub[0]);
        // With a three-element array, "position.y" reads index 1, while "position.w" asks for
        // index 3 and ends as nullopt.
        if (i < value.size()) {
            return value[i];
        }
    }
    // Only the first dot splits the path, so anything after it is taken as one key, further dots
    // included.
    if (value.is_object() && value.contains(std::string(sub))) {
        return value[std::string(sub)];
    }
    return std::nullopt;
}

} // namespace engine
